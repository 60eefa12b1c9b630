#include "game/screens/menu/leaderboard_view.h"

#include <chrono>
#include <stdexcept>

#include "game/data/catalog_item_def.h"
#include "game/data/fighter_definition.h"
#include "game/data/i_item_catalog.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/random_source.h"
#include "game/screens/menu/menu_page_names.h"
#include "platform/core/text_format.h"
#include "platform/render/sprite.h"

LeaderboardRow::LeaderboardRow(const platform::backend::RecordJson::Json& bestFighter, std::int32_t position,
                               const std::string& displayName, std::int32_t score, const IItemCatalog* catalog)
    : Position(position), Score(score), DisplayName(displayName), FighterName(MenuPageNames::kNoFighterName) {
    if (DisplayName.empty()) {
        const int number =
            RandomSource::RangeShared(MenuPageNames::kGeneratedNameLow, MenuPageNames::kGeneratedNameHigh);
        DisplayName = platform::Format(MenuPageNames::kGeneratedNameFormat, {number});
    }
    if (!bestFighter.is_object() || !catalog) return;
    const auto id = bestFighter.find(MenuPageNames::kBestFighterItemId);
    if (id == bestFighter.end() || !id->is_string()) return;
    const std::shared_ptr<CatalogItemDef> item = catalog->FindById(id->get<std::string>());
    if (!item) return;
    std::shared_ptr<OwnedUnitModel> fighter;
    try {
        fighter = OwnedUnitModel::FromServerRecord(*item, OwnedUnitModel::Preview);
    } catch (const std::runtime_error& error) {
        // One fighter the master data cannot build must not cost the whole board.
        DebugLog::LogWarning(std::string(error.what()));
    }
    if (!fighter || !fighter->get_Definition()) return;
    FighterName = fighter->get_Definition()->Name;
    if (const platform::Ref<platform::Sprite> sprite = fighter->get_Portrait()) Portrait = sprite->name();
}

void LeaderboardRowView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const platform::Ref<LeaderboardRow> row = Data().as<LeaderboardRow>();
    if (!row) return;
    LeaderboardView::Fill(*row, Portrait.get(), RankText.get(), NameText.get(), FighterText.get(), ScoreText.get());
}

void LeaderboardView::Fill(const LeaderboardRow& row, platform::Image* portrait, platform::Text* rank,
                           platform::Text* name, platform::Text* fighter, platform::Text* score) {
    if (portrait) portrait->setSprite(row.Portrait);
    // Ranks count from 1.
    if (rank) rank->setText(std::to_string(static_cast<std::int64_t>(row.Position) + 1));
    if (name) name->setText(row.DisplayName);
    if (fighter) fighter->setText(row.FighterName);
    if (score) score->setText(std::to_string(row.Score));
}

void LeaderboardView::SetTag(platform::Ref<platform::Object> tag) {
    Tag = std::move(tag);
    DebugLog::Log(std::string(MenuPageNames::kTagFormat), Tag ? Tag->GetInstanceID() : 0);
}

void LeaderboardView::SetLoading(bool loading) {
    if (LoadingIndicator) GameObjectUtil::SetActiveIfChanged(*LoadingIndicator, loading);
}

namespace {

void SetSelectorOpen(bool open, platform::GameObject* a, platform::GameObject* closed, platform::GameObject* b) {
    if (a) a->SetActive(open);
    if (b) b->SetActive(open);
    if (closed) closed->SetActive(!open);
}

}  // namespace

void LeaderboardView::SetBoardOptionsOpen(bool open) {
    SetSelectorOpen(open, BoardOptionA.get(), BoardOptionsClosed.get(), BoardOptionB.get());
}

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
