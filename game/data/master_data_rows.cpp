/*
 * Describes the master-data row types to the type registry, so that a row's columns can be reached
 * by name. Register adds each row type under its class name and ties column names to members;
 * EnsureRegistered runs it only when the registry does not hold the rows yet. Nothing is converted
 * here: a row keeps what was read until its ToDefinition builds the definition the store keeps.
 * The types used in MasterDataLoader::RegisterParsers all have an entry here, but the order of
 * entries is not the load order.
 */
#include "game/data/master_data_rows.h"

#include "game/data/achievement_definition.h"
#include "game/data/asset_bundle_group_definition.h"
#include "game/data/asset_entry_definition.h"
#include "game/data/card_definition.h"
#include "game/data/catalog_item_row.h"
#include "game/data/catalog_link_definition.h"
#include "game/data/catalog_range_definition.h"
#include "game/data/chapter_definition.h"
#include "game/data/cpu_ai_definitions.h"
#include "game/data/deck_preset_definition.h"
#include "game/data/enum_entry_definition.h"
#include "game/data/equipment_definition.h"
#include "game/data/fighter_class_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/fighter_unlock_definition.h"
#include "game/data/formula_definition.h"
#include "game/data/icon_text_definition.h"
#include "game/data/inbox_message_definition.h"
#include "game/data/level_definition.h"
#include "game/data/live_event_definition.h"
#include "game/data/live_event_fight_definition.h"
#include "game/data/mastery_definition.h"
#include "game/data/mastery_preset_definition.h"
#include "game/data/parameter_row.h"
#include "game/data/player_level_definition.h"
#include "game/data/progress_tier_definition.h"
#include "game/data/rarity_definition.h"
#include "game/data/special_event_definition.h"
#include "game/data/stage_definition.h"
#include "game/data/story_arc_definition.h"
#include "game/data/story_node_definition.h"
#include "game/data/tip_definition.h"
#include "game/data/dojo_rank_reward_definition.h"
#include "game/data/dojo_reward_definition.h"
#include "game/data/power_band_definition.h"
#include "platform/core/type_registry.h"

// The compiler checks the member pointers but not the quoted names. Renaming a member therefore
// leaves the column name as it was, and a mistyped column name still compiles. A new column needs
// both a member in the row type and a field line here. Register does not test for an earlier call;
// EnsureRegistered does that.
void MasterDataRows::Register(platform::TypeRegistry& registry) {
    // id and key are two separate columns; which of them names the row in its table is decided by
    // the row's GetKey, not by this list.
    registry.add<AchievementRow>("AchievementRow")
        .field("id", &AchievementRow::id)
        .field("key", &AchievementRow::key)
        .field("type", &AchievementRow::type)
        .field("targetCount", &AchievementRow::targetCount)
        .field("aux", &AchievementRow::aux)
        .field("rewardItemId", &AchievementRow::rewardItemId)
        .field("title", &AchievementRow::title)
        .field("description", &AchievementRow::description)
        .field("gameCenterId", &AchievementRow::gameCenterId);
    // There is no id column here; name is the column that tells the groups apart by text.
    registry.add<AssetBundleGroupRow>("AssetBundleGroupRow")
        .field("name", &AssetBundleGroupRow::name)
        .field("aux", &AssetBundleGroupRow::aux)
        .field("bundleNames", &AssetBundleGroupRow::bundleNames);
    // Has the same three columns as EnumEntryRow. They stay separate types because each fills its
    // own store table with its own definition.
    registry.add<AssetEntryRow>("AssetEntryRow")
        .field("note", &AssetEntryRow::note)
        .field("id", &AssetEntryRow::id)
        .field("value", &AssetEntryRow::value);
    // id and battleCardId are different columns and must not be swapped. A swap would compile if
    // the two members have the same type, and would show only in the loaded data.
    registry.add<CardRow>("CardRow")
        .field("note", &CardRow::note)
        .field("id", &CardRow::id)
        .field("name", &CardRow::name)
        .field("battleCardId", &CardRow::battleCardId)
        .field("rarity", &CardRow::rarity)
        .field("fighterId", &CardRow::fighterId)
        .field("artName", &CardRow::artName)
        .field("cardType", &CardRow::cardType)
        .field("cooldownFrames", &CardRow::cooldownFrames)
        .field("power", &CardRow::power)
        .field("battleParameter", &CardRow::battleParameter)
        .field("extra", &CardRow::extra)
        .field("isStarterCard", &CardRow::isStarterCard)
        .field("secondFlag", &CardRow::secondFlag)
        .field("craftCost", &CardRow::craftCost);
    // The item's own number is called itemId here, while the equipment, link, range and unlock
    // rows call their column catalogItemId. amount and count are also two columns, each with its
    // own member.
    registry.add<CatalogItemRow>("CatalogItemRow")
        .field("itemId", &CatalogItemRow::itemId)
        .field("aux", &CatalogItemRow::aux)
        .field("displayName", &CatalogItemRow::displayName)
        .field("typeCode", &CatalogItemRow::typeCode)
        .field("extra", &CatalogItemRow::extra)
        .field("iconName", &CatalogItemRow::iconName)
        .field("amount", &CatalogItemRow::amount)
        .field("description", &CatalogItemRow::description)
        .field("count", &CatalogItemRow::count)
        .field("mediaName", &CatalogItemRow::mediaName);
    // valueA to valueD are four single columns, not a list, so each needs its own line and none
    // can be left out on the strength of the others.
    registry.add<CatalogLinkRow>("CatalogLinkRow")
        .field("name", &CatalogLinkRow::name)
        .field("id", &CatalogLinkRow::id)
        .field("valueA", &CatalogLinkRow::valueA)
        .field("valueB", &CatalogLinkRow::valueB)
        .field("valueC", &CatalogLinkRow::valueC)
        .field("valueD", &CatalogLinkRow::valueD)
        .field("kind", &CatalogLinkRow::kind)
        .field("catalogItemId", &CatalogLinkRow::catalogItemId)
        .field("extra", &CatalogLinkRow::extra);
    // The bounds are registered as plain columns. Nothing here checks that lowerBound is at most
    // upperBound or settles whether the bounds themselves belong to the range; code that relies on
    // either has to look at the users of the definition.
    registry.add<CatalogRangeRow>("CatalogRangeRow")
        .field("note", &CatalogRangeRow::note)
        .field("id", &CatalogRangeRow::id)
        .field("aux", &CatalogRangeRow::aux)
        .field("lowerBound", &CatalogRangeRow::lowerBound)
        .field("upperBound", &CatalogRangeRow::upperBound)
        .field("extra", &CatalogRangeRow::extra)
        .field("catalogItemId", &CatalogRangeRow::catalogItemId);
    // followingChapterIds is one column for several chapters, unlike the numbered columns of
    // DeckPresetRow, so a longer list needs no change here.
    registry.add<ChapterRow>("ChapterRow")
        .field("note", &ChapterRow::note)
        .field("name", &ChapterRow::name)
        .field("id", &ChapterRow::id)
        .field("groupKey", &ChapterRow::groupKey)
        .field("followingChapterIds", &ChapterRow::followingChapterIds)
        .field("extra", &ChapterRow::extra)
        .field("description", &ChapterRow::description)
        .field("recommendedPower", &ChapterRow::recommendedPower)
        .field("factor", &ChapterRow::factor)
        .field("tier", &ChapterRow::tier)
        .field("spriteName", &ChapterRow::spriteName)
        .field("arcId", &ChapterRow::arcId);
    // The id columns are registered as bare values; no link to another table is looked up at this
    // point. actionSetId also occurs in CpuAiActionRow, as a separate member, so a change of the
    // name has to be made in both places.
    registry.add<CpuAiManagementRow>("CpuAiManagementRow")
        .field("note", &CpuAiManagementRow::note)
        .field("id", &CpuAiManagementRow::id)
        .field("actionSetId", &CpuAiManagementRow::actionSetId)
        .field("category", &CpuAiManagementRow::category)
        .field("characterId", &CpuAiManagementRow::characterId)
        .field("actionId", &CpuAiManagementRow::actionId)
        .field("guardCancel", &CpuAiManagementRow::guardCancel)
        .field("commandId", &CpuAiManagementRow::commandId)
        .field("frames", &CpuAiManagementRow::frames)
        .field("weight", &CpuAiManagementRow::weight);
    // A different type from CpuAiActionRow and CpuAiManagementRow; the loader fills a separate
    // store table from each of the three.
    registry.add<CpuAiRow>("CpuAiRow")
        .field("note", &CpuAiRow::note)
        .field("id", &CpuAiRow::id)
        .field("keys", &CpuAiRow::keys)
        .field("skillKind", &CpuAiRow::skillKind);
    // The index is part of the column name and starts at 0: the weights run from categoryWeight0
    // to categoryWeight5, the reactions from reactionPercent0 to reactionPercent9. Each line must
    // pair equal numbers, since tying "reactionPercent3" to reactionPercent4 would compile if the
    // members share a type and shift the data silently. An eleventh reaction would need a new
    // member and a new line. actionSetId stands between the two runs and belongs to neither.
    registry.add<CpuAiActionRow>("CpuAiActionRow")
        .field("note", &CpuAiActionRow::note)
        .field("id", &CpuAiActionRow::id)
        .field("managementGroupId", &CpuAiActionRow::managementGroupId)
        .field("hpPercent", &CpuAiActionRow::hpPercent)
        .field("categoryWeight0", &CpuAiActionRow::categoryWeight0)
        .field("categoryWeight1", &CpuAiActionRow::categoryWeight1)
        .field("categoryWeight2", &CpuAiActionRow::categoryWeight2)
        .field("categoryWeight3", &CpuAiActionRow::categoryWeight3)
        .field("categoryWeight4", &CpuAiActionRow::categoryWeight4)
        .field("categoryWeight5", &CpuAiActionRow::categoryWeight5)
        .field("actionSetId", &CpuAiActionRow::actionSetId)
        .field("reactionPercent0", &CpuAiActionRow::reactionPercent0)
        .field("reactionPercent1", &CpuAiActionRow::reactionPercent1)
        .field("reactionPercent2", &CpuAiActionRow::reactionPercent2)
        .field("reactionPercent3", &CpuAiActionRow::reactionPercent3)
        .field("reactionPercent4", &CpuAiActionRow::reactionPercent4)
        .field("reactionPercent5", &CpuAiActionRow::reactionPercent5)
        .field("reactionPercent6", &CpuAiActionRow::reactionPercent6)
        .field("reactionPercent7", &CpuAiActionRow::reactionPercent7)
        .field("reactionPercent8", &CpuAiActionRow::reactionPercent8)
        .field("reactionPercent9", &CpuAiActionRow::reactionPercent9);
    // The cards are numbered from 1 to 9, not from 0 as in CpuAiActionRow, so the first card is
    // card1 and a loop over them by position has to add one. A deck of another size means another
    // set of members and lines.
    registry.add<DeckPresetRow>("DeckPresetRow")
        .field("note", &DeckPresetRow::note)
        .field("id", &DeckPresetRow::id)
        .field("textA", &DeckPresetRow::textA)
        .field("aux", &DeckPresetRow::aux)
        .field("card1", &DeckPresetRow::card1)
        .field("card2", &DeckPresetRow::card2)
        .field("card3", &DeckPresetRow::card3)
        .field("card4", &DeckPresetRow::card4)
        .field("card5", &DeckPresetRow::card5)
        .field("card6", &DeckPresetRow::card6)
        .field("card7", &DeckPresetRow::card7)
        .field("card8", &DeckPresetRow::card8)
        .field("card9", &DeckPresetRow::card9);
    // Kept apart from AssetEntryRow in spite of the equal columns; a column added to one does not
    // appear in the other.
    registry.add<EnumEntryRow>("EnumEntryRow")
        .field("note", &EnumEntryRow::note)
        .field("id", &EnumEntryRow::id)
        .field("value", &EnumEntryRow::value);
    // catalogItemId is a column beside the row's own id, so an equipment number and a catalog item
    // number must not be used for each other.
    registry.add<EquipmentRow>("EquipmentRow")
        .field("note", &EquipmentRow::note)
        .field("id", &EquipmentRow::id)
        .field("name", &EquipmentRow::name)
        .field("spriteName", &EquipmentRow::spriteName)
        .field("category", &EquipmentRow::category)
        .field("value", &EquipmentRow::value)
        .field("catalogItemId", &EquipmentRow::catalogItemId);
    // iconName and secondIconName are independent columns, as are statA to statD.
    registry.add<FighterClassRow>("FighterClassRow")
        .field("note", &FighterClassRow::note)
        .field("id", &FighterClassRow::id)
        .field("name", &FighterClassRow::name)
        .field("statA", &FighterClassRow::statA)
        .field("statB", &FighterClassRow::statB)
        .field("statC", &FighterClassRow::statC)
        .field("statD", &FighterClassRow::statD)
        .field("iconName", &FighterClassRow::iconName)
        .field("secondIconName", &FighterClassRow::secondIconName);
    // EnsureRegistered looks for this type to learn whether the whole set is registered, so the
    // entry must stay in Register together with the others. isPlayable stands between extra2 and
    // extra3; the numbered extra columns are not a block, which matters when lines are moved or
    // copied.
    registry.add<FighterRow>("FighterRow")
        .field("note", &FighterRow::note)
        .field("id", &FighterRow::id)
        .field("key", &FighterRow::key)
        .field("name", &FighterRow::name)
        .field("subtitle", &FighterRow::subtitle)
        .field("characterId", &FighterRow::characterId)
        .field("characterVariant", &FighterRow::characterVariant)
        .field("rarity", &FighterRow::rarity)
        .field("baseHp", &FighterRow::baseHp)
        .field("masteryPresetId", &FighterRow::masteryPresetId)
        .field("portraitName", &FighterRow::portraitName)
        .field("spriteName", &FighterRow::spriteName)
        .field("fighterClass", &FighterRow::fighterClass)
        .field("extra1", &FighterRow::extra1)
        .field("extra2", &FighterRow::extra2)
        .field("isPlayable", &FighterRow::isPlayable)
        .field("extra3", &FighterRow::extra3)
        .field("statListA", &FighterRow::statListA)
        .field("statListB", &FighterRow::statListB)
        .field("statValueA", &FighterRow::statValueA)
        .field("statValueB", &FighterRow::statValueB)
        .field("statValueC", &FighterRow::statValueC);
    // This row has no id column of its own; it carries catalogItemId and fighterId side by side,
    // two numbers from different tables that are easily confused.
    registry.add<FighterUnlockRow>("FighterUnlockRow")
        .field("catalogItemId", &FighterUnlockRow::catalogItemId)
        .field("aux", &FighterUnlockRow::aux)
        .field("fighterId", &FighterUnlockRow::fighterId)
        .field("requiredCount", &FighterUnlockRow::requiredCount);
    // The only row type that the loader does not read straight into the store: its definitions
    // wait in the loader's formulaTable_ until FinishLoading passes them on.
    registry.add<FormulaRow>("FormulaRow")
        .field("kind", &FormulaRow::kind)
        .field("id", &FormulaRow::id)
        .field("values", &FormulaRow::values);
    // text and iconName are separate from name, so a row can carry three different texts.
    registry.add<IconTextRow>("IconTextRow")
        .field("name", &IconTextRow::name)
        .field("id", &IconTextRow::id)
        .field("valueA", &IconTextRow::valueA)
        .field("valueB", &IconTextRow::valueB)
        .field("iconName", &IconTextRow::iconName)
        .field("text", &IconTextRow::text);
    // textA and textB are single columns; neither falls back to the other at this point.
    registry.add<InboxMessageRow>("InboxMessageRow")
        .field("id", &InboxMessageRow::id)
        .field("aux", &InboxMessageRow::aux)
        .field("textA", &InboxMessageRow::textA)
        .field("textB", &InboxMessageRow::textB)
        .field("extra", &InboxMessageRow::extra)
        .field("kind", &InboxMessageRow::kind);
    // Both this row and LevelRow have a level column and no id column, yet they come from the
    // tables PlayerLevels and Levels. A level number is meaningful only together with the table it
    // was taken from.
    registry.add<PlayerLevelRow>("PlayerLevelRow")
        .field("note", &PlayerLevelRow::note)
        .field("level", &PlayerLevelRow::level)
        .field("experienceThreshold", &PlayerLevelRow::experienceThreshold)
        .field("featureIds", &PlayerLevelRow::featureIds);
    // Three mastery columns stand beside four multipliers, so the letters do not pair up
    // throughout: multiplierD has no masteryIdD.
    registry.add<LevelRow>("LevelRow")
        .field("note", &LevelRow::note)
        .field("level", &LevelRow::level)
        .field("levelUpCost", &LevelRow::levelUpCost)
        .field("masteryIdA", &LevelRow::masteryIdA)
        .field("masteryIdB", &LevelRow::masteryIdB)
        .field("masteryIdC", &LevelRow::masteryIdC)
        .field("multiplierA", &LevelRow::multiplierA)
        .field("multiplierB", &LevelRow::multiplierB)
        .field("multiplierC", &LevelRow::multiplierC)
        .field("multiplierD", &LevelRow::multiplierD);
    // valueA, valueB and valueC do not stand together: floatA and storeKey come between the first
    // two. Each name is tied to its own member, so the gaps have no effect on what is read.
    registry.add<LiveEventRow>("LiveEventRow")
        .field("note", &LiveEventRow::note)
        .field("id", &LiveEventRow::id)
        .field("name", &LiveEventRow::name)
        .field("featuredFighterId", &LiveEventRow::featuredFighterId)
        .field("imageName", &LiveEventRow::imageName)
        .field("valueA", &LiveEventRow::valueA)
        .field("floatA", &LiveEventRow::floatA)
        .field("storeKey", &LiveEventRow::storeKey)
        .field("valueB", &LiveEventRow::valueB)
        .field("valueC", &LiveEventRow::valueC)
        .field("textA", &LiveEventRow::textA)
        .field("shownCount", &LiveEventRow::shownCount)
        .field("rewardItemIds", &LiveEventRow::rewardItemIds);
    // opponentFighterId, deckPresetId, masteryPresetId and hpBonus carry the same names as in
    // StoryNodeRow. The two types share no registration, so a column renamed for both kinds of
    // fight needs an edit in each.
    registry.add<LiveEventFightRow>("LiveEventFightRow")
        .field("note", &LiveEventFightRow::note)
        .field("id", &LiveEventFightRow::id)
        .field("eventId", &LiveEventFightRow::eventId)
        .field("floatA", &LiveEventFightRow::floatA)
        .field("opponentFighterId", &LiveEventFightRow::opponentFighterId)
        .field("deckPresetId", &LiveEventFightRow::deckPresetId)
        .field("masteryPresetId", &LiveEventFightRow::masteryPresetId)
        .field("hpBonus", &LiveEventFightRow::hpBonus)
        .field("floatB", &LiveEventFightRow::floatB)
        .field("extra", &LiveEventFightRow::extra)
        .field("valueA", &LiveEventFightRow::valueA)
        .field("floatC", &LiveEventFightRow::floatC)
        .field("stageRef", &LiveEventFightRow::stageRef);
    // One entry serves two tables, Masteries and MasteryOptions, whose rows end up in the same
    // store table. A column added, renamed or removed here therefore has to suit both sources.
    // value and value2 are separate columns; there is no value1.
    registry.add<MasteryRow>("MasteryRow")
        .field("note", &MasteryRow::note)
        .field("id", &MasteryRow::id)
        .field("name", &MasteryRow::name)
        .field("nodeKind", &MasteryRow::nodeKind)
        .field("target", &MasteryRow::target)
        .field("prerequisites", &MasteryRow::prerequisites)
        .field("cost", &MasteryRow::cost)
        .field("requiredRarity", &MasteryRow::requiredRarity)
        .field("stat", &MasteryRow::stat)
        .field("bonusKind", &MasteryRow::bonusKind)
        .field("value", &MasteryRow::value)
        .field("value2", &MasteryRow::value2)
        .field("iconName", &MasteryRow::iconName)
        .field("description", &MasteryRow::description)
        .field("effectText", &MasteryRow::effectText)
        .field("enabled", &MasteryRow::enabled)
        .field("maxCount", &MasteryRow::maxCount)
        .field("extra", &MasteryRow::extra);
    // masteryIds is a single column for all the masteries of the preset, whereas a deck preset
    // spreads its cards over numbered columns.
    registry.add<MasteryPresetRow>("MasteryPresetRow")
        .field("note", &MasteryPresetRow::note)
        .field("id", &MasteryPresetRow::id)
        .field("textA", &MasteryPresetRow::textA)
        .field("masteryIds", &MasteryPresetRow::masteryIds);
    // The loader reads the Parameters table twice through this one entry, into the text parameters
    // and the game parameters, so a change of a column reaches both reads.
    registry.add<ParameterRow>("ParameterRow")
        .field("key", &ParameterRow::key)
        .field("group", &ParameterRow::group)
        .field("kind", &ParameterRow::kind)
        .field("values", &ParameterRow::values);
    // tierValue and threshold are single columns beside the values column; keep the three apart,
    // as the names differ little.
    registry.add<ProgressTierRow>("ProgressTierRow")
        .field("note", &ProgressTierRow::note)
        .field("id", &ProgressTierRow::id)
        .field("tierValue", &ProgressTierRow::tierValue)
        .field("threshold", &ProgressTierRow::threshold)
        .field("values", &ProgressTierRow::values);
    // There is no id column; the rarity column takes that place among the columns. The time
    // columns keep the units in their names, seconds and per minute, and nothing is converted at
    // registration.
    registry.add<RarityRow>("RarityRow")
        .field("note", &RarityRow::note)
        .field("rarity", &RarityRow::rarity)
        .field("knockOutSeconds", &RarityRow::knockOutSeconds)
        .field("regenPerMinute", &RarityRow::regenPerMinute)
        .field("spriteName", &RarityRow::spriteName);
    // The text columns run from textA to textE but are split up by storeKey, valueA and fighterId.
    // storeKey is also a column of LiveEventRow, with a member of its own there.
    registry.add<SpecialEventRow>("SpecialEventRow")
        .field("note", &SpecialEventRow::note)
        .field("id", &SpecialEventRow::id)
        .field("textA", &SpecialEventRow::textA)
        .field("textB", &SpecialEventRow::textB)
        .field("storeKey", &SpecialEventRow::storeKey)
        .field("valueA", &SpecialEventRow::valueA)
        .field("textC", &SpecialEventRow::textC)
        .field("textD", &SpecialEventRow::textD)
        .field("fighterId", &SpecialEventRow::fighterId)
        .field("textE", &SpecialEventRow::textE)
        .field("parameter", &SpecialEventRow::parameter)
        .field("flag", &SpecialEventRow::flag)
        .field("valueB", &SpecialEventRow::valueB);
    // stageRef is a column apart from id. LiveEventFightRow has a stageRef too, so check both
    // entries when the name changes.
    registry.add<StageRow>("StageRow")
        .field("note", &StageRow::note)
        .field("id", &StageRow::id)
        .field("textA", &StageRow::textA)
        .field("stageRef", &StageRow::stageRef)
        .field("textB", &StageRow::textB);
    // textA and textB, like valueA to valueC, are registered under neutral names; their use has to
    // be read from the conversion in ToDefinition, not from this list.
    registry.add<StoryArcRow>("StoryArcRow")
        .field("note", &StoryArcRow::note)
        .field("id", &StoryArcRow::id)
        .field("textA", &StoryArcRow::textA)
        .field("valueA", &StoryArcRow::valueA)
        .field("valueB", &StoryArcRow::valueB)
        .field("valueC", &StoryArcRow::valueC)
        .field("textB", &StoryArcRow::textB)
        .field("iconName", &StoryArcRow::iconName);
    // The row's own number is nodeId, not id, so code that expects an id column in each row type
    // does not find one here. followingNodeIds and rewardItemIds are single columns for several
    // numbers. mapU, mapV and mapHeight are three separate columns that a new map coordinate would
    // have to join with its own line.
    registry.add<StoryNodeRow>("StoryNodeRow")
        .field("note", &StoryNodeRow::note)
        .field("nodeId", &StoryNodeRow::nodeId)
        .field("chapterId", &StoryNodeRow::chapterId)
        .field("followingNodeIds", &StoryNodeRow::followingNodeIds)
        .field("refA", &StoryNodeRow::refA)
        .field("refB", &StoryNodeRow::refB)
        .field("refC", &StoryNodeRow::refC)
        .field("opponentFighterId", &StoryNodeRow::opponentFighterId)
        .field("deckPresetId", &StoryNodeRow::deckPresetId)
        .field("masteryPresetId", &StoryNodeRow::masteryPresetId)
        .field("hpBonus", &StoryNodeRow::hpBonus)
        .field("nodeValue", &StoryNodeRow::nodeValue)
        .field("rewardItemIds", &StoryNodeRow::rewardItemIds)
        .field("valueA", &StoryNodeRow::valueA)
        .field("valueB", &StoryNodeRow::valueB)
        .field("valueC", &StoryNodeRow::valueC)
        .field("valueD", &StoryNodeRow::valueD)
        .field("valueE", &StoryNodeRow::valueE)
        .field("extra", &StoryNodeRow::extra)
        .field("mapU", &StoryNodeRow::mapU)
        .field("mapV", &StoryNodeRow::mapV)
        .field("mapHeight", &StoryNodeRow::mapHeight);
    // textA and text are two columns whose names differ by one letter; swapping them would go
    // unnoticed by the compiler if the members share a type.
    registry.add<TipRow>("TipRow")
        .field("note", &TipRow::note)
        .field("id", &TipRow::id)
        .field("textA", &TipRow::textA)
        .field("text", &TipRow::text);
    // The range columns are called lower and upper here, lowerBound and upperBound in
    // CatalogRangeRow, and min and max in the two dojo rows. A line copied between these entries
    // needs its column name changed as well as its member.
    registry.add<PowerBandRow>("PowerBandRow")
        .field("id", &PowerBandRow::id)
        .field("grade", &PowerBandRow::grade)
        .field("lower", &PowerBandRow::lower)
        .field("upper", &PowerBandRow::upper)
        .field("extra", &PowerBandRow::extra)
        .field("rewardItemId", &PowerBandRow::rewardItemId);
    // Has the same id, min and max columns as DojoRewardRow but fills another store table. Only
    // this one carries order and rewardItemId.
    registry.add<DojoRankRewardRow>("DojoRankRewardRow")
        .field("id", &DojoRankRewardRow::id)
        .field("min", &DojoRankRewardRow::min)
        .field("max", &DojoRankRewardRow::max)
        .field("order", &DojoRankRewardRow::order)
        .field("rewardItemId", &DojoRankRewardRow::rewardItemId);
    // In place of a reward item column this row has iconName and label, so the two dojo rows
    // cannot stand in for each other.
    registry.add<DojoRewardRow>("DojoRewardRow")
        .field("id", &DojoRewardRow::id)
        .field("min", &DojoRewardRow::min)
        .field("max", &DojoRewardRow::max)
        .field("iconName", &DojoRewardRow::iconName)
        .field("label", &DojoRewardRow::label);
}

// May be called repeatedly: after the first registration the lookup succeeds and nothing is added
// again.
void MasterDataRows::EnsureRegistered() {
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    // One type stands for the whole set. That holds as long as Register adds all rows in one go
    // and FighterRow is not registered anywhere on its own; otherwise the other types would be
    // skipped.
    if (!registry.find<FighterRow>()) Register(registry);
}
