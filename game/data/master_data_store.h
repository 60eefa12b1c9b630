#pragma once

// The game's design data in memory: every master-data table as definitions by key, in row order, and
// the two formulas the finishing step of the load assigns. Read-only for everything but the loader;
// main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/catalog_item_definition.h"
#include "game/data/achievement_definition.h"
#include "game/data/asset_bundle_group_definition.h"
#include "game/data/asset_entry_definition.h"
#include "game/data/card_definition.h"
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
#include "game/data/master_param.h"
#include "game/data/master_table.h"
#include "game/data/mastery_definition.h"
#include "game/data/mastery_preset_definition.h"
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

class PlayerOptions;

namespace platform {
class TypeRegistry;
}

class MasterDataStore {
public:
    static constexpr const char* kTypeName = "MasterDataStore";
    static constexpr const char* kDuplicateFormula =
        "Master data: the formula id {0} occurs twice; the first is kept";

    // The one store, created on first use.
    static MasterDataStore& Instance();
    // Tests and tools only: drops the store, so the next Instance is a new empty one.
    static void ResetInstance();

    // Sets each formula into the field named after its class (through the reflection registry); a later
    // formula of a class replaces an earlier one.
    void AssignFormulas(const std::vector<std::shared_ptr<FormulaDefinition>>& formulas);
    // Adds each formula to Formulas under its id; an id already there is logged and the first kept.
    void RegisterFormulas(const std::vector<std::shared_ptr<FormulaDefinition>>& formulas);
    void ClearFighterAndCardTables();
    std::shared_ptr<PlayerOptions> CreatePlayerOptions() const;

    // The store and its formula fields, by the formula class names.
    static void RegisterType(platform::TypeRegistry& registry);

    std::shared_ptr<::LevelFormula> LevelFormula;
    std::shared_ptr<::RarityFormula> RarityFormula;

    MasterTable<std::int32_t, FighterDefinition> Fighters;
    MasterTable<std::int32_t, LevelDefinition> Levels;
    MasterTable<std::int32_t, RarityDefinition> Rarities;
    MasterTable<std::int32_t, CardDefinition> Cards;
    MasterTable<std::int32_t, EquipmentDefinition> Equipment;
    MasterTable<std::int32_t, StoryArcDefinition> StoryArcs;
    MasterTable<std::int32_t, ChapterDefinition> Chapters;
    MasterTable<std::int32_t, StoryNodeDefinition> StoryNodes;
    MasterTable<std::int32_t, StageDefinition> Stages;
    MasterTable<std::int32_t, DeckPresetDefinition> DeckPresets;
    MasterTable<std::int32_t, MasteryPresetDefinition> MasteryPresets;
    MasterTable<std::int32_t, ProgressTierDefinition> ProgressTiers;
    MasterTable<std::int32_t, LiveEventDefinition> LiveEvents;
    MasterTable<std::int32_t, LiveEventFightDefinition> LiveEventFights;
    MasterTable<std::int32_t, FighterClassDefinition> FighterClasses;
    MasterTable<std::int32_t, MasteryDefinition> Masteries;
    MasterTable<std::int32_t, AchievementDefinition> Achievements;
    MasterTable<std::string, InboxMessageDefinition> InboxMessages;
    MasterTable<std::int32_t, TipDefinition> Tips;
    MasterTable<std::int32_t, PowerBandDefinition> PowerBands;
    MasterTable<std::int32_t, DojoRankRewardDefinition> DojoRankRewards;
    MasterTable<std::int32_t, DojoRewardDefinition> DojoRewards;
    MasterTable<std::int32_t, EnumEntryDefinition> EnumEntries;
    MasterTable<std::string, FighterUnlockDefinition> FighterUnlocks;
    MasterTable<std::int32_t, CatalogRangeDefinition> CatalogRanges;
    MasterTable<std::int32_t, CatalogLinkDefinition> CatalogLinks;
    MasterTable<std::int32_t, IconTextDefinition> IconTexts;
    MasterTable<std::string, CatalogItemDefinition> CatalogItems;
    MasterTable<std::int32_t, SpecialEventDefinition> SpecialEvents;
    MasterTable<std::int32_t, FormulaDefinition> Formulas;
    MasterTable<std::int32_t, AssetEntryDefinition> AssetEntries;
    MasterTable<std::string, AssetBundleGroupDefinition> AssetBundleGroups;
    MasterTable<std::string, MasterParam<float>> GameParameters;
    MasterTable<std::string, MasterParam<std::string>> TextParameters;
    MasterTable<std::int32_t, CpuAiManagementDefinition> CpuAiManagement;
    MasterTable<std::int32_t, CpuAiDefinition> CpuAiEntries;
    MasterTable<std::int32_t, CpuAiActionDefinition> CpuAiActions;
    MasterTable<std::int32_t, PlayerLevelDefinition> PlayerLevels;
};
