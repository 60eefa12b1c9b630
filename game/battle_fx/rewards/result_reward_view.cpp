/*
 * Fills the reward block's texts, icon and layouts from a finished battle. Show stores the result
 * and the summary, then Kind selects one of three methods, which read them through raw pointers.
 * Each method sets its texts, passes a catalog item or null to ShowItem and ends by choosing the
 * layout side. Missing data does not stop a method: it shows zeros, empty texts or the fallback
 * icon instead. Context is not a registered field and has to be set in code before Show.
 */
#include "game/battle_fx/rewards/result_reward_view.h"

#include <string>

#include "game/backend/analytics_reports.h"
#include "game/backend/reward_summary.h"
#include "game/battle_fx/rewards/reward_names.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/catalog_lookup.h"
#include "game/data/chest_item_model.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/framework/debug_log.h"
#include "game/services/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// The widget references are optional, so a block can leave out texts it has no place for.
void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlayResultCue() {
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance())
        sound->PlayCue(reward_names::kResultCue);
}

// The pointer is borrowed: it may be used only while the result keeps its match.
const BattlePlayerControllers* MatchOf(const BattleResult* result) {
    return result ? result->get_Match().get() : nullptr;
}

}  // namespace

void ResultRewardView::RegisterType(platform::TypeRegistry& registry) {
    registry.add<ResultRewardView>("ResultRewardView")
        .base<BaseBehaviour>()
        .field("Kind", &ResultRewardView::Kind)
        .field("TitleText", &ResultRewardView::TitleText)
        .field("LabelText", &ResultRewardView::LabelText)
        .field("ValueText", &ResultRewardView::ValueText)
        .field("ContextText", &ResultRewardView::ContextText)
        .field("CaptionText", &ResultRewardView::CaptionText)
        .field("ItemNameText", &ResultRewardView::ItemNameText)
        .field("CompletionText", &ResultRewardView::CompletionText)
        .field("ItemIcon", &ResultRewardView::ItemIcon)
        .field("ItemLayout", &ResultRewardView::ItemLayout)
        .field("AltLayoutA", &ResultRewardView::AltLayoutA)
        .field("AltLayoutB", &ResultRewardView::AltLayoutB);
}

void ResultRewardView::Show(std::shared_ptr<BattleResult> result, std::shared_ptr<RewardSummary> summary) {
    result_ = std::move(result);
    summary_ = std::move(summary);
    // Counts calls, including those whose Kind matches no case and which change nothing on screen.
    ++shows_;
    switch (Kind) {
        // The members are read here because the parameters are empty after the moves above.
        case kChapterKind: ShowChapterReward(result_.get()); break;
        case kDojoKind: ShowDojoReward(result_.get(), summary_.get()); break;
        case kFightKind: ShowFightReward(result_.get(), summary_.get()); break;
        default: break;
    }
}

std::shared_ptr<CatalogItemDefinition> ResultRewardView::FindCatalogItem(std::string_view itemId) {
    return CatalogLookup::Find(itemId);
}

std::string ResultRewardView::ContextName(int context) {
    // 1 gives "Defeat", while 3 and -1 come back as "3" and "-1".
    if (context >= 0 && static_cast<std::size_t>(context) < reward_names::kContextNames.size())
        return reward_names::kContextNames[static_cast<std::size_t>(context)];
    return std::to_string(context);
}

void ResultRewardView::ShowDojoReward(const BattleResult* result, const RewardSummary* summary) {
    SetText(TitleText, reward_names::kDojoTitle);
    int won = 0;
    int lost = 0;
    const BattlePlayerControllers* const match = MatchOf(result);
    if (const DojoOpponentModel* const opponent = match ? match->get_DojoOpponent().get() : nullptr) {
        // Result 0 is a win and 1 a loss; other values count for neither. Results 0, 0, 1, 2 show
        // "2 / 1", and a match without a dojo opponent shows "0 / 0".
        for (const AttackRecord& record : opponent->Results) {
            if (record.get_Result() == 0) ++won;
            if (record.get_Result() == 1) ++lost;
        }
    }
    SetText(LabelText, reward_names::kDojoLabel);
    SetText(ValueText, std::to_string(won) + reward_names::kResultSeparator + std::to_string(lost));
    SetText(CaptionText, reward_names::kResultCaption);
    // Only the first chest is shown, and a null first entry is treated like an empty list.
    const std::shared_ptr<ChestItemModel> chest =
        summary && !summary->Chests.empty() ? summary->Chests.front() : nullptr;
    // Without a chest the icon falls back as the fight layout's does.
    ShowItem(chest ? FindCatalogItem(chest->ItemId).get() : nullptr);
    ShowLayouts(true);
    // Depends on the chest alone: one whose id the catalog does not know is reported too, though
    // it shows the fallback icon.
    if (chest) AnalyticsReports::ReportChestAdded(*chest);
    PlayResultCue();
}

void ResultRewardView::ShowFightReward(const BattleResult* result, const RewardSummary* summary) {
    SetText(TitleText, reward_names::kFightTitle);
    SetText(LabelText, reward_names::kFightLabel);
    int damage = 0;
    const BattlePlayerControllers* const match = MatchOf(result);
    // The second entry is taken as the opponent. With fewer entries, or a null one, the damage
    // stays 0.
    if (match && match->Entries.size() >= 2 && match->Entries[1]) {
        const BattlePlayerEntry& opponent = *match->Entries[1];
        // Start health minus what is left: 120 at the start and 45 now gives 75. An opponent
        // without a unit counts as having 0 left, so the full 120 is shown.
        damage = opponent.get_StartHp() - (opponent.get_Unit() ? opponent.get_Unit()->get_Hp() : 0);
    }
    SetText(ValueText, std::to_string(damage));
    SetText(CaptionText, reward_names::kResultCaption);
    // An empty reward is logged as an error, yet the block still appears with the fallback icon.
    // An id the catalog lacks ends in the same picture without an error from here. Unlike the
    // other two kinds, this one plays no result cue.
    if (!summary || summary->ItemIds.empty()) {
        DebugLog::LogError(reward_names::kNoFightReward);
        ShowItem(nullptr);
    } else {
        ShowItem(FindCatalogItem(summary->ItemIds.front()).get());
    }
    ShowLayouts(true);
}

void ResultRewardView::ShowChapterReward(const BattleResult* result) {
    SetText(TitleText, reward_names::kChapterTitle);
    SetText(CaptionText, reward_names::kResultCaption);
    const BattlePlayerControllers* const match = MatchOf(result);
    // The cast is not checked at run time, so whatever the match returns here has to be a
    // StoryNode. A missing match, node or chapter leads to the fallback icon and an empty
    // completion text.
    const auto* const node = match ? static_cast<const StoryNode*>(match->get_StoryNode().get()) : nullptr;
    const StoryChapter* const chapter = node ? node->get_Chapter() : nullptr;
    ShowItem(chapter ? chapter->GetRewardItem().get() : nullptr);
    // An unset Context clears the text, which keeps it apart from 0, shown as "Victory".
    SetText(ContextText, Context ? ContextName(*Context) : std::string());
    SetText(CompletionText, chapter ? chapter->GetCompletionText() : std::string());
    ShowLayouts(false);
    PlayResultCue();
}

void ResultRewardView::ShowItem(const CatalogItemDefinition* item) {
    // A null item also clears the name below, so nothing from an earlier Show stays beside the
    // fallback icon.
    if (ItemIcon) ItemIcon->setSprite(ResourceCache::GetSprite(item ? item->IconName : reward_names::kFallbackIcon));
    SetText(ItemNameText, item ? item->DisplayName : std::string());
}

// Sets all three objects each time, so the item layout and the alternative pair are not left on
// together when a view is shown again.
void ResultRewardView::ShowLayouts(bool itemLayout) {
    SetShown(ItemLayout, itemLayout);
    SetShown(AltLayoutA, !itemLayout);
    SetShown(AltLayoutB, !itemLayout);
}
