/*
 * Requests the standings of a chosen board and statistic and shows them with the player's own
 * entry. Choosing a board or statistic, or opening the tab, leads to RequestIfDirty, which sends
 * two requests when Dirty is set: the top list and the own entry. Both go through Request and come
 * back to OnAnswer, and the kind sent along tells ShowResult which part of the view to fill. The
 * screen owns the row objects, while the list works with references to them.
 */
#include "game/screens/menu/leaderboard_screen.h"

#include <stdexcept>

#include "game/backend/transport/http_method.h"
#include "game/backend/transport/web_request_client.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/screens/menu/leaderboard_view.h"
#include "game/screens/menu/menu_page_names.h"
#include "game/ui/animated_panel.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/text_format.h"

namespace {

// The array's size sets the bound: with 3 values, 0 to 2 return a text and -1 or 3 return null.
// Callers decide what null means.
template <std::size_t N>
const char* Pick(const char* const (&values)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? values[index] : nullptr;
}

}  // namespace

LeaderboardScreen::LeaderboardScreen() = default;
LeaderboardScreen::~LeaderboardScreen() = default;

void LeaderboardScreen::Awake() {
    ViewController::Awake();
    Initialize();
}

void LeaderboardScreen::Initialize() {
    // Lets Initialize be called more than once without replacing the model or the list's callback.
    if (initialized_) return;
    initialized_ = true;
    model_ = std::make_unique<platform::Object>();
    Model = model_.get();
    if (!View) View = GetComponent<LeaderboardView>();
    Stack = ViewStackManager::Instance();
    if (View && View->RowList) {
        const platform::Ref<LeaderboardScreen> self(this);
        View->RowList->DirtyCallback = [self](bool dirty) {
            // Passes the list's dirty state on to the screen, whose Dirty flag decides whether a
            // request is sent.
            if (self) self->set_Dirty(dirty);
        };
    }
}

void LeaderboardScreen::OnRefresh() {
    ViewController::OnRefresh();
    if (View && View->RowList) View->RowList->RefreshItems();
}

void LeaderboardScreen::OnTabChanged(int tab) {
    if (tab == TabIndex) RequestIfDirty();
    if (Panel) Panel->Play(tab != TabIndex);
}

void LeaderboardScreen::SetBoard(int board) {
    // Stored before RequestIfDirty, because the requests read Board and not a parameter. A board
    // without a label clears the text.
    Board = board;
    const char* label = Pick(MenuPageNames::kBoardLabels, board);
    if (View && View->BoardLabel) View->BoardLabel->setText(label ? label : "");
    RequestIfDirty();
}

void LeaderboardScreen::SetStatKind(int kind) {
    StatKind = kind;
    const char* label = Pick(MenuPageNames::kStatLabels, kind);
    if (View && View->TypeLabel) View->TypeLabel->setText(label ? label : "");
    RequestIfDirty();
}

void LeaderboardScreen::RequestIfDirty() {
    if (!Dirty) return;
    // Cleared before sending, so a further tab or filter change does not repeat the requests
    // unless something sets it again.
    Dirty = false;
    RequestTop();
    RequestOwn();
}

void LeaderboardScreen::RequestTop() { Request(StatKind, Board, MenuPageNames::kTopCount, 0); }

// Uses its own kind in place of StatKind and asks for a single entry.
void LeaderboardScreen::RequestOwn() { Request(MenuPageNames::kOwnKind, Board, 1, 0); }

nlohmann::ordered_json LeaderboardScreen::RequestBody(int board, int count, int start) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    const char* selector = Pick(MenuPageNames::kBoardSelectors, board);
    // An unknown board is sent as a JSON null, so the key is present in either case.
    body[MenuPageNames::kBoardKey] = selector ? nlohmann::ordered_json(selector) : nlohmann::ordered_json();
    body[MenuPageNames::kCountKey] = count;
    body[MenuPageNames::kStartKey] = start;
    return body;
}

std::string LeaderboardScreen::RequestPath(int kind) {
    const char* endpoint = Pick(MenuPageNames::kEndpoints, kind);
    // The empty path stands for an unknown kind; Request then sends nothing.
    return endpoint ? std::string(MenuPageNames::kRoutePrefix) + endpoint : std::string();
}

void LeaderboardScreen::Request(int kind, int board, int count, int start) {
    const std::string path = RequestPath(kind);
    WebRequestClient* const client = ServiceLocator::Find<WebRequestClient>();
    // Checked before the loading state is switched on, since a request that is not sent has no
    // answer to switch it off.
    if (path.empty() || !client || client->destroyPending()) return;
    if (View) View->SetLoading(true);
    const platform::Ref<LeaderboardScreen> self(this);
    client->Send<Answer>(
        HttpMethod::POST, path, {}, RequestBody(board, count, start),
        [self](WebRequestClient::RetryAction) {
            DebugLog::Log(std::string(MenuPageNames::kRequestFailed));
            if (self) self->OnRequestError();
        },
        [self, kind](const WebResponse<Answer>& response) {
            // The kind is the one captured when sending, because StatKind may have changed before
            // the answer arrives.
            if (self) self->OnAnswer(response, kind);
        },
        [self](const WebResponse<>&) {
            // The dialog appears even if the screen is gone; only the loading state depends on the
            // screen.
            SystemDialog::ShowServerError(MenuPageNames::kServerError, nullptr);
            if (self) self->OnRequestError();
        },
        true);
}

void LeaderboardScreen::OnRequestError() {
    if (View) View->SetLoading(false);
}

void LeaderboardScreen::OnAnswer(const WebResponse<Answer>& response, int kind) {
    DebugLog::Log(std::string(MenuPageNames::kReceivedFormat), response.ResponseCode);
    // Also catches what ShowResult throws, so an answer without a record or without an own entry
    // ends the loading state and is logged.
    try {
        const std::optional<LeaderboardRecord>& record = response.get_Data().get_Data();
        if (!record) throw std::invalid_argument(kNoPayload);
        ShowResult(record->Leaderboard, kind, record->NextReset);
    } catch (const std::exception& error) {
        if (View) View->SetLoading(false);
        DebugLog::Log(std::string(error.what()));
    }
}

void LeaderboardScreen::ShowResult(const std::vector<LeaderboardEntryRecord>& entries, int kind,
                                   const std::optional<std::string>& resetDate) {
    // Rows are allocated one by one, so their addresses survive the move of the vector into rows_
    // and the pointers handed to the list stay valid.
    std::vector<std::unique_ptr<LeaderboardRow>> built;
    built.reserve(entries.size());
    for (const LeaderboardEntryRecord& entry : entries) {
        built.push_back(std::make_unique<LeaderboardRow>(entry));
    }
    if (kind == MenuPageNames::kOwnKind) {
        if (built.empty()) throw std::invalid_argument(kNoOwnEntry);
        // Only the first entry is kept; the rest of the answer is dropped when built goes out of
        // scope.
        ownRow_ = std::move(built.front());
        if (View) View->ShowOwnEntry(*ownRow_);
    } else {
        UIListViewBase::DataList data;
        for (const auto& row : built) data.emplace_back(row.get());
        if (View && View->RowList) {
            View->RowList->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
            View->RowList->SetItems(data, nullptr, 0, true, [] {});
        }
        // The list has let go of the old rows.
        rows_ = std::move(built);
    }
    // The rows are stored even without a view; the countdown and loading state need one.
    if (!View) return;
    // A missing or unreadable date leaves the countdown empty.
    View->ResetTime = resetDate ? UnixTime::ParseDateText(*resetDate) : std::nullopt;
    View->SetLoading(false);
}

void LeaderboardScreen::ShowFixedPanel() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(MenuPageNames::kHomePanel, true, nullptr);
}

// This and the three methods after it only forward to the view and do nothing without one.
void LeaderboardScreen::SetBoardOptionsOpen(bool open) {
    if (View) View->SetBoardOptionsOpen(open);
}
void LeaderboardScreen::ToggleBoardOptions() {
    if (View) View->ToggleBoardOptions();
}
void LeaderboardScreen::SetTypeOptionsOpen(bool open) {
    if (View) View->SetTypeOptionsOpen(open);
}
void LeaderboardScreen::ToggleTypeOptions() {
    if (View) View->ToggleTypeOptions();
}
