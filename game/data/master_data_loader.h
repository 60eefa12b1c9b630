#pragma once

// Fills the master data store: one table step per table in a fixed order, then the finishing step that
// places the formulas and loads the default language's terms.

#include <string>

#include "game/data/data_loader.h"
#include "game/data/formula_definition.h"
#include "game/data/master_table.h"

namespace platform {
class TypeRegistry;
}

class MasterDataLoader : public DataLoader {
public:
    // The table names, shared by the downloaded files and the built-in texts.
    static constexpr const char* kFormulaTable = "Formulas";
    static constexpr const char* kFighterTable = "Fighters";
    static constexpr const char* kLevelTable = "Levels";
    static constexpr const char* kRarityTable = "Rarities";
    static constexpr const char* kCardTable = "Cards";
    static constexpr const char* kAchievementTable = "Achievements";
    static constexpr const char* kEquipmentTable = "Equipment";
    static constexpr const char* kStoryArcTable = "StoryArcs";
    static constexpr const char* kChapterTable = "Chapters";
    static constexpr const char* kStoryNodeTable = "StoryNodes";
    static constexpr const char* kStageTable = "Stages";
    static constexpr const char* kDeckPresetTable = "DeckPresets";
    static constexpr const char* kMasteryPresetTable = "MasteryPresets";
    static constexpr const char* kProgressTierTable = "ProgressTiers";
    static constexpr const char* kLiveEventTable = "LiveEvents";
    static constexpr const char* kLiveEventFightTable = "LiveEventFights";
    static constexpr const char* kFighterClassTable = "FighterClasses";
    static constexpr const char* kMasteryTable = "Masteries";
    static constexpr const char* kMasteryOptionTable = "MasteryOptions";
    static constexpr const char* kCatalogItemTable = "CatalogItems";
    static constexpr const char* kFighterUnlockTable = "FighterUnlocks";
    static constexpr const char* kCatalogRangeTable = "CatalogRanges";
    static constexpr const char* kCatalogLinkTable = "CatalogLinks";
    static constexpr const char* kIconTextTable = "IconTexts";
    static constexpr const char* kAssetEntryTable = "AssetEntries";
    static constexpr const char* kAssetBundleGroupTable = "AssetBundleGroups";
    static constexpr const char* kInboxMessageTable = "InboxMessages";
    static constexpr const char* kTipTable = "Tips";
    static constexpr const char* kPowerBandTable = "PowerBands";
    static constexpr const char* kDojoRankRewardTable = "DojoRankRewards";
    static constexpr const char* kDojoRewardTable = "DojoRewards";
    static constexpr const char* kEnumEntryTable = "EnumEntries";
    static constexpr const char* kParameterTable = "Parameters";
    static constexpr const char* kSpecialEventTable = "SpecialEvents";
    static constexpr const char* kCpuAiManagementTable = "CpuAiManagement";
    static constexpr const char* kCpuAiTable = "CpuAi";
    static constexpr const char* kCpuAiActionTable = "CpuAiActions";
    static constexpr const char* kPlayerLevelTable = "PlayerLevels";
    static constexpr const char* kFinishStepName = "FinishMasterData";
    static constexpr const char* kLanguagePrefix = "Localization/Terms";
    static constexpr const char* kNoLanguageLoader =
        "MasterDataLoader: no language file loader is registered";

    // The loader registered in the service locator (std::runtime_error when there is none).
    static MasterDataLoader& Instance();

    void Configure(std::string sourceAddress, std::string metadataAddress);
    const std::string& GetSourceAddress() const { return sourceAddress_; }
    const std::string& GetMetadataAddress() const { return metadataAddress_; }
    // The data cache's manifest path and base address.
    std::string get_Path() const override { return sourceAddress_; }
    std::string get_BaseUrl() const override { return metadataAddress_; }

    // The table steps of one load run, the wait step and the finishing step.
    void RegisterParsers(FlowStep& root);
    // The finishing step: formulas into the store, then the default language file. Holds at once.
    bool FinishLoading();

    const MasterTable<std::int32_t, FormulaDefinition>& get_FormulaTable() const { return formulaTable_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void BuildSteps(FlowStep& chain) override { RegisterParsers(chain); }

private:
    std::string sourceAddress_;
    std::string metadataAddress_;
    MasterTable<std::int32_t, FormulaDefinition> formulaTable_;
};
