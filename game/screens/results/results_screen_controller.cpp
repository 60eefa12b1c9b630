/*
 * Gathers the outcome of a fight from message hub events and releases it to the view in two gated
 * steps. The result step needs a pending result and a view that has finished its entry animation;
 * the rank step needs a promotion, a filled progress gauge and an entered screen. Whichever
 * condition arrives last triggers the display, so the events may come before or after the screen
 * opens. Four listeners live from Awake to OnDestroy, while the back listener lives from entry to
 * exit. Leaving ends the battle first and then picks the next panel from the match kept in the
 * model.
 */
#include "game/screens/results/results_screen_controller.h"

#include <utility>

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/http_method.h"
#include "game/backend/transport/web_request_client.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/owned_unit_model.h"
#include "game/debug/views/results_screen_view.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/services/sound_manager.h"
#include "game/ui/home/home_names.h"
#include "game/ui/mode_view_controller.h"
#include "game/ui/screen_services.h"
#include "game/ui/service_screen.h"
#include "game/ui/system_dialog.h"
#include "game/ui/tab_selector.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/view_stack_manager.h"
#include "platform/backend/title_contract.h"
#include "platform/core/text_format.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace board = platform::backend::title_contract::leaderboard;

std::string ResultsScreenModel::ToString() const {
    return std::string("ResultsScreenModel(") + (Result ? "result" : "no result") + ")";
}

std::string ResultsScreenController::RewardsLine(const Currencies& currencies,
                                                const std::vector<std::string>& items) {
    // The first part adds a space and later ones a comma, so the line needs no trimming. Amounts
    // SC 100 and XP 0 with the item chest_wood give "Rewards: 100 SC, chest_wood"; the zero is
    // skipped, and the map orders the amounts by code.
    std::string line;
    for (const auto& [code, amount] : currencies) {
        if (amount == 0) continue;
        line += (line.empty() ? " " : ", ") + std::to_string(amount) + " " + code;
    }
    for (const std::string& item : items) line += (line.empty() ? " " : ", ") + item;
    return "Rewards:" + (line.empty() ? std::string(" none") : line);
}

std::vector<std::string> ResultsScreenController::ItemNames(const RewardSummary* summary) {
    return summary ? summary->ItemIds : std::vector<std::string>{};
}

std::optional<LeaderboardEntryRecord> ResultsScreenController::FirstEntry(
    const WebResponse<LeaderboardAnswer>& response) {
    // The first get_Data unwraps the web response and the second the envelope inside it, whose
    // record may be absent. An absent record and an empty list both come back as nullopt.
    const std::optional<LeaderboardRecord>& record = response.get_Data().get_Data();
    if (!record || record->Leaderboard.empty()) return std::nullopt;
    return record->Leaderboard.front();
}

void ResultsScreenController::Awake() {
    ViewController::Awake();
    model_ = std::make_shared<ResultsScreenModel>();
    view_ = gameObject().GetComponent<ResultsScreenView>();
    viewStack_ = ViewStackManager::Instance();
    // The callbacks are kept as members because OnDestroy and OnExit must pass the same ones to
    // RemoveListener. They capture this directly, so they must be unregistered before the
    // controller goes.
    onRewards_ = [this](const std::shared_ptr<RewardSummary>& summary, const std::int32_t& kind,
                        const Currencies& amounts, const std::int32_t& before) {
        SetResult(summary, kind, amounts, before);
    };
    onResult_ = [this](const std::shared_ptr<BattlePlayerControllers>& match,
                       const std::shared_ptr<BattleResult>& result) { SetBattleResult(match, result); };
    onLevel_ = [this](const std::int32_t& level) { OnLevelChanged(level); };
    onBack_ = [this] { Leave(); };
    onGranted_ = [this](const std::shared_ptr<RewardSummary>& summary) { OnRewardsGranted(summary); };
    // Takes the level already known as the baseline, so the next rise counts as a promotion.
    // Without the service the baseline stays 0 and the first level reported merely sets it.
    if (MainDataService* const mainData = ServiceLocator::Find<MainDataService>())
        lastLevel_ = mainData->Level.get_Value();
    MessageHub::AddListener<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
        ApiService::kFightRewardsEvent, onRewards_);
    MessageHub::AddListener<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        GameManager::kBattleResultEvent, onResult_);
    MessageHub::AddListener<std::int32_t>(MainDataService::kLevelChangedEvent, onLevel_);
    MessageHub::AddListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent, onGranted_);
    if (HomeButton) {
        const platform::Ref<ResultsScreenController> self(this);
        HomeButton->AddListener([self] {
            if (self) self->Close();
        });
    }
}

void ResultsScreenController::Start() {
    ViewController::Start();
    // The model was made in Awake, so the view is bound to an object that already exists. Later
    // results change this same model instead of replacing it.
    if (view_) view_->Bind(model_);
}

void ResultsScreenController::OnDestroy() {
    ViewController::OnDestroy();
    MessageHub::RemoveListener<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
        ApiService::kFightRewardsEvent, onRewards_);
    MessageHub::RemoveListener<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        GameManager::kBattleResultEvent, onResult_);
    MessageHub::RemoveListener<std::int32_t>(MainDataService::kLevelChangedEvent, onLevel_);
    MessageHub::RemoveListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent, onGranted_);
    // Covers a controller destroyed while still entered, when OnExit has not yet taken the back
    // listener off.
    MessageHub::RemoveListener(HomeNames::kBackEvent, onBack_);
}

void ResultsScreenController::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    MessageHub::Broadcast<int>(kMenuSectionEvent, kMenuSection);
    if (view_) {
        // Loading stays on and the progress stays hidden until TryShowResult has a result to fill
        // them with.
        view_->SetLoading(true);
        view_->SetProgressHidden(true);
        const platform::Ref<ResultsScreenController> self(this);
        // A group without panels has nothing to wait for.
        if (view_->PanelGroup && !view_->PanelGroup->Members.empty()) {
            view_->PanelGroup->PlayAll(false, [self] {
                if (self) self->OnResultViewReady();
            });
        } else {
            resultViewReady_ = true;
        }
        // The filled gauge is what opens the rank step, so a rank-up follows the progress
        // animation. Close clears this handler again.
        if (view_->ProgressGauge) view_->ProgressGauge->OnFillComplete = [self] {
            if (self) self->OnRankViewReady();
        };
        if (view_->LeaderboardArea) view_->LeaderboardArea->SetActive(false);
        if (UserDataStore* const userData = ScreenServices::UserData()) {
            if (const auto top = userData->GetTopRatedUnit()) view_->SetPortrait(top->get_Portrait().get());
        }
    }
    // Must be set before TryShowRank below, which refuses to show a rank on a screen that has not
    // been entered.
    entered_ = true;
    if (viewStack_) viewStack_->ShowKeepingOthers(kHeaderPanel, nullptr);
    // With no result held, the view is told so explicitly, so it does not rely on what an earlier
    // visit showed.
    if (!battleResult_ && view_) view_->ShowResult(nullptr);
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance())
        sound->PlayCue(!battleResult_ || battleResult_->get_WithoutBattle() ? kCueDefault : kCueWin);
    MessageHub::AddListener(HomeNames::kBackEvent, onBack_);
    // Catches what arrived before entry. A result may have been pending while the view was not
    // ready, and a promotion may have been waiting for entered_.
    TryShowResult();
    TryShowRank();
}

void ResultsScreenController::OnExit(bool changed) {
    ViewController::OnExit(changed);
    entered_ = false;
    // Drops the controller's own pointers so the next entry starts without a battle result. The
    // model keeps its Match, which SelectServiceTab still reads after this screen has given way to
    // another.
    match_.reset();
    battleResult_.reset();
    MessageHub::RemoveListener(HomeNames::kBackEvent, onBack_);
}

void ResultsScreenController::SetResult(std::shared_ptr<RewardSummary> rewardSummary, std::int32_t matchKind,
                                        const Currencies& rewardAmounts, std::int32_t progressBefore) {
    rewardSummary_ = std::move(rewardSummary);
    // A grant belongs to the result held when it arrived. Clearing it here keeps the previous
    // fight's items out of the new rewards line, and lowering rewardsShown_ holds back broadcasts
    // until the new result is on the panel.
    grantedSummary_.reset();
    rewardsShown_ = false;
    matchKind_ = matchKind;
    rewardAmounts_ = rewardAmounts;
    progressBefore_ = progressBefore;
    DebugLog::Log(platform::Format(kRewardsFormat, {RewardsLine(rewardAmounts_, ItemNames(rewardSummary_.get()))}));
    ShowLeaderboardArea(matchKind);
    // Raised after all result fields are stored, because TryShowResult may display them at once
    // when the view is already ready.
    resultPending_ = true;
    TryShowResult();
}

void ResultsScreenController::SetBattleResult(std::shared_ptr<BattlePlayerControllers> match,
                                              std::shared_ptr<BattleResult> result) {
    match_ = std::move(match);
    battleResult_ = std::move(result);
    // The result and match are stored before any panel is shown, since OnEnter chooses its sound
    // from battleResult_ and Leave chooses its destination from the model's Match.
    model_->Result = battleResult_;
    model_->Match = match_;
    if (view_) view_->ShowResult(battleResult_.get());
    if (!viewStack_ || !battleResult_) return;
    // A result that asks for the fixed panel goes there and takes precedence; otherwise a match
    // that submits its result opens this screen. When neither holds, the stack is left as it is.
    if (battleResult_->get_ShowPanel()) {
        viewStack_->Show(kFixedPanel, true, nullptr);
    } else if (match_ && match_->get_SubmitResult()) {
        // The fights whose results went to the server end here.
        viewStack_->Show(kPanelName, true, nullptr);
    }
}

void ResultsScreenController::OnLevelChanged(const std::int32_t& level) {
    // Only a rise from a known level is a promotion; the first value the data brings is none.
    const std::int32_t before = lastLevel_;
    // The baseline follows falls as well as rises. With 0, 5, 6, 4, 5 reported in turn, the 5
    // after 0 is no promotion, 6 is one, 4 is none, and the last 5 is one again.
    lastLevel_ = level;
    if (before > 0 && level > before) SetRank(level);
}

void ResultsScreenController::SetRank(std::int32_t value) {
    // A second promotion before the first is shown overwrites the value, so a single rank-up
    // appears with the latest rank.
    rankValue_ = value;
    promoted_ = true;
    TryShowRank();
}

void ResultsScreenController::OnResultViewReady() {
    resultViewReady_ = true;
    TryShowResult();
}

void ResultsScreenController::OnRankViewReady() {
    rankViewReady_ = true;
    TryShowRank();
}

void ResultsScreenController::TryShowResult() {
    if (!resultPending_ || !resultViewReady_) return;
    // Both conditions are used up before the view is touched, so one result is shown once and a
    // repeated call stops at the guard. The next result needs a new ready report.
    resultPending_ = false;
    resultViewReady_ = false;
    if (view_) {
        view_->SetProgressHidden(false);
        // promoted_ is still set here if a promotion is waiting; TryShowRank is the one that
        // clears it, so the gauge can take the coming rank-up into account.
        view_->SetProgress(rewardAmounts_, progressBefore_, promoted_);
        view_->SetLoading(false);
    }
    ShowRewards(rewardSummary_, rewardAmounts_);
    // Raised before the broadcast and regardless of whether ShowRewards accepted the summary. From
    // here on a late grant causes a new broadcast.
    rewardsShown_ = true;
    BroadcastRewardsLine();
}

void ResultsScreenController::OnRewardsGranted(const std::shared_ptr<RewardSummary>& summary) {
    // A grant needs a result to join, so one that comes before SetResult is dropped. One that
    // comes between SetResult and the display is held and goes out with the first broadcast.
    if (!summary || summary->get_Source() != kShownSource || !rewardSummary_) return;
    grantedSummary_ = summary;
    // Granted after the panel showed the result: the line is told again, whole.
    if (rewardsShown_) BroadcastRewardsLine();
}

void ResultsScreenController::BroadcastRewardsLine() const {
    // Works on a copy, so the granted items are appended for this message without changing the
    // stored summary. Either summary may be null and then adds no items.
    std::vector<std::string> items = ItemNames(rewardSummary_.get());
    const std::vector<std::string> further = ItemNames(grantedSummary_.get());
    items.insert(items.end(), further.begin(), further.end());
    MessageHub::Broadcast<std::string>(kRewardsShownEvent, RewardsLine(rewardAmounts_, items));
}

void ResultsScreenController::TryShowRank() {
    // A gauge that fills without a promotion leaves rankViewReady_ set, so a promotion arriving
    // afterwards on the entered screen is shown at once.
    if (!promoted_ || !rankViewReady_ || !entered_) return;
    promoted_ = false;
    rankViewReady_ = false;
    if (view_) {
        view_->ShowRankUp(rankValue_);
        view_->SetRankText(rankValue_);
    }
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(kCueRankUp);
}

void ResultsScreenController::ShowRewards(const std::shared_ptr<RewardSummary>& rewardSummary,
                                          const Currencies& rewardAmounts) {
    // A null summary or one from another source leaves both the model and the displayed list as
    // they were. An accepted one clears the list first, so amounts from an earlier call do not
    // pile up.
    if (!rewardSummary || rewardSummary->get_Source() != kShownSource) return;
    model_->Summary = rewardSummary;
    if (!view_) return;
    view_->ClearRewards();
    view_->ShowRewardAmounts(rewardAmounts);
}

void ResultsScreenController::ShowStoredRewards() { ShowRewards(rewardSummary_, rewardAmounts_); }

void ResultsScreenController::ShowLeaderboardArea(std::int32_t matchKind) {
    const bool shown = matchKind == kLeaderboardMatchKind;
    if (view_ && view_->LeaderboardArea) view_->LeaderboardArea->SetActive(shown);
    // The request goes out even without a view; the answer is then logged and not displayed.
    if (shown) RequestLeaderboard();
}

void ResultsScreenController::RequestLeaderboard() {
    WebRequestClient* const client = ServiceLocator::Find<WebRequestClient>();
    if (!client || client->destroyPending()) return;
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // Asks for one entry from position 0 of the weekly board through the player's own endpoint,
    // which is why FirstEntry is enough to read the answer.
    body[board::kBoardKey] = board::kWeeklyBoard;
    body[board::kCountKey] = 1;
    body[board::kStartKey] = 0;
    // The answer may come long after the request, so each callback tests this reference before it
    // calls the controller.
    const platform::Ref<ResultsScreenController> self(this);
    client->Send<LeaderboardAnswer>(
        HttpMethod::POST, std::string(board::kRoutePrefix) + board::kOwnEndpoint, {}, body,
        [self](std::function<void()> retry) {
            if (self) self->OnLeaderboardTransportError(std::move(retry));
        },
        [self](const WebResponse<LeaderboardAnswer>& response) {
            if (self) self->OnLeaderboardReceived(response);
        },
        [self](const WebResponse<>&) {
            if (self) self->OnLeaderboardStatusError();
        },
        true);
}

void ResultsScreenController::OnLeaderboardReceived(const WebResponse<LeaderboardAnswer>& response) {
    DebugLog::Log(platform::Format(kReceivedFormat, {std::to_string(response.ResponseCode)}));
    // An exception while the answer is read or displayed is logged and ends here, so the
    // leaderboard cannot disturb the rest of the results.
    try {
        const std::optional<LeaderboardEntryRecord> entry = FirstEntry(response);
        if (!entry) {
            DebugLog::Log(kNoEntries);
            return;
        }
        if (view_) view_->SetLeaderboardEntry(*entry);
    } catch (const std::exception& error) {
        DebugLog::Log(std::string(error.what()));
    }
}

void ResultsScreenController::OnLeaderboardStatusError() { DebugLog::Log(kStatusError); }

void ResultsScreenController::OnLeaderboardTransportError(std::function<void()> retry) {
    // The retry function is handed on to the dialog, so nothing is sent again from here.
    SystemDialog::ShowServerError(kTransportError, std::move(retry));
}

void ResultsScreenController::Close() {
    if (view_) {
        if (view_->ProgressGauge) {
            // Stops a gauge still filling and removes its handler, so no rank-up starts while the
            // panels play out.
            platform::Tween::Cancel(view_->ProgressGauge->gameObject());
            view_->ProgressGauge->OnFillComplete = nullptr;
        }
        view_->ClearRewards();
        if (view_->PanelGroup) view_->PanelGroup->PlayAll(true, nullptr);
    }
    const float closing = view_ ? view_->ClosingTime : ResultsScreenView::kDefaultClosingTime;
    const platform::Ref<ResultsScreenController> self(this);
    // The tween serves as a timer: its value from 0 to 1 is not used, only its completion. Running
    // on this object, it needs no view, and the default closing time applies when there is none.
    platform::Tween::Value(gameObject(), 0.0f, 1.0f, closing).setOnComplete([self] {
        if (self) self->Leave();
    });
}

void ResultsScreenController::Leave() {
    // The back event comes straight here without the closing animation of Close. With a dialog
    // open, the first press closes the dialog and the next one leaves.
    if (view_ && view_->CloseOpenDialog()) return;
    // A dojo fight goes back to the dojo's page, which shows the fight's result and reward; the other
    // fights go home.
    const bool toPage =
        model_ && model_->Match && model_->Match->get_MatchType() == BattlePlayerControllers::kDojoMatch;
    const platform::Ref<ResultsScreenController> self(this);
    const auto next = [self, toPage] {
        if (toPage && self) {
            self->OpenServiceScreen();
        } else if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance()) {
            views->Show(kHomePanel, true, nullptr);
        }
    };
    // The panel change waits for the manager to end the battle. Without a manager there is nothing
    // to end, so it happens at once.
    if (GameManager* manager = GameManager::get_Instance()) {
        manager->EndBattle(false, false, next);
    } else {
        next();
    }
}

ServiceScreen* ResultsScreenController::FindServiceScreen() {
    // The component is looked up once and then remembered. A failed lookup is not remembered, so a
    // later call tries again.
    if (!serviceScreen_ && viewStack_) {
        if (platform::GameObject* const panel = viewStack_->FindPanel(kServicePanel))
            serviceScreen_ = panel->GetComponent<ServiceScreen>();
    }
    return serviceScreen_.get();
}

void ResultsScreenController::OpenServiceScreen() {
    if (!viewStack_) return;
    const platform::Ref<ResultsScreenController> self(this);
    // The tab is chosen in the callback because the service screen is found through its panel,
    // which the stack is only now being asked to show.
    viewStack_->Show(kServicePanel, true, [self](platform::GameObject*) {
        if (self) self->SelectServiceTab();
    });
}

void ResultsScreenController::SelectServiceTab() {
    ServiceScreen* const screen = FindServiceScreen();
    if (!screen || !model_->Match) return;
    const auto selector = std::dynamic_pointer_cast<TabSelector>(screen->get_Argument());
    // The match type is used directly as the tab index, so the order of the tabs must agree with
    // the match type numbers. An argument that is not a TabSelector leaves the selection alone.
    if (selector) selector->SetSelectedIndex(model_->Match->get_MatchType());
}

void ResultsScreenController::OpenModeScreen() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (stack) stack->Show(kModePanel, true, nullptr);
    // The mode is applied through the registry independently of the stack, so a missing stack does
    // not prevent it.
    if (const platform::Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance()) {
        if (ModeViewController* const modes = registry->Find<ModeViewController>()) modes->ApplyMode(kModeScreenMode);
    }
}

void ResultsScreenController::RegisterType(platform::TypeRegistry& registry) {
    registry.add<ResultsScreenController>("ResultsScreenController")
        .base<ViewController>()
        .field("HomeButton", &ResultsScreenController::HomeButton);
}
