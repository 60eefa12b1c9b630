/*
 * Puts leaderboard data into the page's widgets. A server entry becomes a LeaderboardRow, and the
 * same Fill routine writes it either into a list row, when the list binds data to it, or into the
 * player's own entry. The selectors keep no open flag of their own: their state is read back from
 * the active objects. The countdown is recomputed from ResetTime on each Update while the page is
 * active. Widgets are optional throughout, so a layout may leave some out.
 */
#include "game/screens/menu/leaderboard_view.h"

#include <chrono>

#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/screens/menu/menu_page_names.h"
#include "platform/core/text_format.h"
#include "platform/render/sprite.h"

namespace {

// A JSON string is taken with get because dump would keep its quotes: "Rex" gives Rex here, but
// "Rex" with quotes from dump. An object is passed on as its JSON text.
std::optional<std::string> BestFighterText(const platform::backend::RecordJson::Json& bestFighter) {
    if (bestFighter.is_null()) return std::nullopt;
    return bestFighter.is_string() ? bestFighter.get<std::string>() : bestFighter.dump();
}

}  // namespace

LeaderboardRow::LeaderboardRow(const LeaderboardEntryRecord& entry)
    : Values(BestFighterText(entry.BestFighter), entry.Position, entry.DisplayName, entry.StatValue) {}

void LeaderboardRowView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const platform::Ref<LeaderboardRow> row = Data().as<LeaderboardRow>();
    // Data of another type leaves the widgets as they were.
    if (!row) return;
    LeaderboardView::Fill(*row, Portrait.get(), RankText.get(), NameText.get(), FighterText.get(), ScoreText.get());
}

void LeaderboardView::Fill(const LeaderboardRow& row, platform::Image* portrait, platform::Text* rank,
                           platform::Text* name, platform::Text* fighter, platform::Text* score) {
    const LeaderboardRowData& values = row.Values;
    if (portrait) portrait->setSprite(values.Portrait ? values.Portrait->name() : std::string());
    // Ranks count from 1.
    if (rank) rank->setText(std::to_string(static_cast<std::int64_t>(values.Position) + 1));
    if (name) name->setText(values.PlayerName);
    if (fighter) fighter->setText(values.FighterName);
    if (score) score->setText(std::to_string(values.StatValue));
}

void LeaderboardView::SetTag(platform::Ref<platform::Object> tag) {
    Tag = std::move(tag);
    DebugLog::Log(std::string(MenuPageNames::kTagFormat), Tag ? Tag->GetInstanceID() : 0);
}

void LeaderboardView::SetLoading(bool loading) {
    if (LoadingIndicator) GameObjectUtil::SetActiveIfChanged(*LoadingIndicator, loading);
}

namespace {

// The closed object is the inverse of the two options, so exactly one side shows.
void SetSelectorOpen(bool open, platform::GameObject* a, platform::GameObject* closed, platform::GameObject* b) {
    if (a) a->SetActive(open);
    if (b) b->SetActive(open);
    if (closed) closed->SetActive(!open);
}

}  // namespace

void LeaderboardView::SetBoardOptionsOpen(bool open) {
    SetSelectorOpen(open, BoardOptionA.get(), BoardOptionsClosed.get(), BoardOptionB.get());
}

// Option A alone decides the state; without it the selector counts as closed and the toggle opens
// it.
void LeaderboardView::ToggleBoardOptions() { SetBoardOptionsOpen(!(BoardOptionA && BoardOptionA->activeSelf())); }

void LeaderboardView::SetTypeOptionsOpen(bool open) {
    SetSelectorOpen(open, TypeOptionA.get(), TypeOptionsClosed.get(), TypeOptionB.get());
}

void LeaderboardView::ToggleTypeOptions() { SetTypeOptionsOpen(!(TypeOptionA && TypeOptionA->activeSelf())); }

void LeaderboardView::ShowOwnEntry(const LeaderboardRow& row) {
    Fill(row, OwnPortrait.get(), OwnRank.get(), OwnName.get(), OwnFighterName.get(), OwnScore.get());
}

std::string LeaderboardView::FormatCountdown(std::optional<UnixTime::Date> reset, UnixTime::Date now) {
    if (!reset) return {};
    using namespace std::chrono;
    // Each unit is cut from what the larger ones leave. With 93784 seconds left: 1 day leaves
    // 7384, 2 hours leave 184, 3 minutes leave 4, giving "1d 2h 3m 4s".
    const auto left = duration_cast<seconds>(*reset - now);
    const auto days = duration_cast<duration<std::int64_t, std::ratio<86400>>>(left);
    const auto hours = duration_cast<std::chrono::hours>(left - days);
    const auto minutes = duration_cast<std::chrono::minutes>(left - days - hours);
    const auto secs = left - days - hours - minutes;
    return platform::Format(MenuPageNames::kCountdownFormat,
                            {days.count(), hours.count(), minutes.count(), static_cast<std::int64_t>(secs.count())});
}

void LeaderboardView::UpdateCountdown() {
    if (CountdownText) CountdownText->setText(FormatCountdown(ResetTime, UnixTime::Now()));
}

void LeaderboardView::Update() {
    if (gameObject().activeInHierarchy()) UpdateCountdown();
}
