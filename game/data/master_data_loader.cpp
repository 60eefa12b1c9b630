/*
 * Builds one load run of the master data as a chain of steps. RegisterParsers empties tables left
 * from an earlier run, queues a step per table and puts the wait step and FinishLoading behind
 * them. Formulas gather first in formulaTable_, the other rows go to the tables of
 * MasterDataStore, and FinishLoading hands the formulas over and starts the default language.
 * Configure has to come before the run, since the path and base address are read back from the
 * loader.
 */
#include "game/data/master_data_loader.h"

#include "game/data/catalog_item_row.h"
#include "game/data/downloaded_file_store.h"
#include "game/data/language_file_loader.h"
#include "game/data/master_data_store.h"
#include "game/data/parameter_row.h"
#include "game/framework/service_locator.h"
#include "platform/core/type_registry.h"

MasterDataLoader& MasterDataLoader::Instance() {
    return ServiceLocator::Get<MasterDataLoader>();
}

// sourceAddress comes back as get_Path() and metadataAddress as get_BaseUrl(); both are empty
// strings until this call.
void MasterDataLoader::Configure(std::string sourceAddress, std::string metadataAddress) {
    sourceAddress_ = std::move(sourceAddress);
    metadataAddress_ = std::move(metadataAddress);
}

void MasterDataLoader::RegisterParsers(FlowStep& root) {
    MasterDataStore& store = MasterDataStore::Instance();
    store.ClearFighterAndCardTables();
    // A reload (a restart in the same process) replaces the formulas, as it does every other table.
    store.Formulas.Clear();
    // This table belongs to the loader and outlives a run, so formulas of an earlier run have to
    // go before the new steps are queued.
    formulaTable_.Clear();
    // The last argument tells whether the step clears its target table first; it is true wherever
    // a table has a single source.
    AddTable<FormulaRow>(formulaTable_, kFormulaTable, true);
    AddTable<FighterRow>(store.Fighters, kFighterTable, true);
    AddTable<LevelRow>(store.Levels, kLevelTable, true);
    AddTable<RarityRow>(store.Rarities, kRarityTable, true);
    AddTable<CardRow>(store.Cards, kCardTable, true);
    AddTable<AchievementRow>(store.Achievements, kAchievementTable, true);
    AddTable<EquipmentRow>(store.Equipment, kEquipmentTable, true);
    AddTable<StoryArcRow>(store.StoryArcs, kStoryArcTable, true);
    AddTable<ChapterRow>(store.Chapters, kChapterTable, true);
    AddTable<StoryNodeRow>(store.StoryNodes, kStoryNodeTable, true);
    AddTable<StageRow>(store.Stages, kStageTable, true);
    AddTable<DeckPresetRow>(store.DeckPresets, kDeckPresetTable, true);
    AddTable<MasteryPresetRow>(store.MasteryPresets, kMasteryPresetTable, true);
    AddTable<ProgressTierRow>(store.ProgressTiers, kProgressTierTable, true);
    AddTable<LiveEventRow>(store.LiveEvents, kLiveEventTable, true);
    AddTable<LiveEventFightRow>(store.LiveEventFights, kLiveEventFightTable, true);
    AddTable<FighterClassRow>(store.FighterClasses, kFighterClassTable, true);
    // Both mastery tables fill one store table: the second does not clear the first.
    AddTable<MasteryRow>(store.Masteries, kMasteryTable, true);
    AddTable<MasteryRow>(store.Masteries, kMasteryOptionTable, false);
    AddTable<CatalogItemRow>(store.CatalogItems, kCatalogItemTable, true);
    AddTable<FighterUnlockRow>(store.FighterUnlocks, kFighterUnlockTable, true);
    AddTable<CatalogRangeRow>(store.CatalogRanges, kCatalogRangeTable, true);
    AddTable<CatalogLinkRow>(store.CatalogLinks, kCatalogLinkTable, true);
    AddTable<IconTextRow>(store.IconTexts, kIconTextTable, true);
    AddTable<AssetEntryRow>(store.AssetEntries, kAssetEntryTable, true);
    AddTable<AssetBundleGroupRow>(store.AssetBundleGroups, kAssetBundleGroupTable, true);
    AddTable<InboxMessageRow>(store.InboxMessages, kInboxMessageTable, true);
    AddTable<TipRow>(store.Tips, kTipTable, true);
    AddTable<PowerBandRow>(store.PowerBands, kPowerBandTable, true);
    AddTable<DojoRankRewardRow>(store.DojoRankRewards, kDojoRankRewardTable, true);
    AddTable<DojoRewardRow>(store.DojoRewards, kDojoRewardTable, true);
    AddTable<EnumEntryRow>(store.EnumEntries, kEnumEntryTable, true);
    // One parameter table, read twice: each read keeps the parameters of its own kind.
    AddTable<ParameterRow>(store.TextParameters, kParameterTable, true);
    // Clearing is right here although the source table is the same: the target is another store
    // table, so the text parameters stay.
    AddTable<ParameterRow>(store.GameParameters, kParameterTable, true);
    AddTable<SpecialEventRow>(store.SpecialEvents, kSpecialEventTable, true);
    AddTable<CpuAiManagementRow>(store.CpuAiManagement, kCpuAiManagementTable, true);
    AddTable<CpuAiRow>(store.CpuAiEntries, kCpuAiTable, true);
    AddTable<CpuAiActionRow>(store.CpuAiActions, kCpuAiActionTable, true);
    AddTable<PlayerLevelRow>(store.PlayerLevels, kPlayerLevelTable, true);
    // The wait step stands between the table steps and the finishing step because FinishLoading
    // reads formulaTable_, which must be filled by then.
    AddWaitStep(root);
    root.Then(kFinishStepName, StepCondition(this, &MasterDataLoader::FinishLoading));
}

bool MasterDataLoader::FinishLoading() {
    MasterDataStore& store = MasterDataStore::Instance();
    // One list serves both calls, so the store assigns and registers the same shared definitions.
    const std::vector<std::shared_ptr<FormulaDefinition>> formulas = formulaTable_.Values();
    store.AssignFormulas(formulas);
    store.RegisterFormulas(formulas);
    LanguageFileLoader* languages = ServiceLocator::Find<LanguageFileLoader>();
    // The step still holds without a language loader: the formulas are already placed, and
    // returning false would leave the condition unmet.
    if (!languages) {
        DebugLog::LogError(kNoLanguageLoader);
        return true;
    }
    // Set before LoadLanguage and replaced on each run; without a cache it becomes null, so no
    // file store of an earlier run is left behind.
    languages->downloadedFiles = get_Cache() ? std::make_shared<DownloadedFileStore>(get_Cache()) : nullptr;
    languages->LoadLanguage(kLanguagePrefix);
    return true;
}

void MasterDataLoader::RegisterType(platform::TypeRegistry& registry) {
    registry.add<MasterDataLoader>("MasterDataLoader").base<platform::Behaviour>();
}
