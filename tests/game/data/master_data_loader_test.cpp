// Loading the master data: the table steps on the built-in and the downloaded path, the restart from
// the built-in texts, and the finishing step, over the sample tables in data/resources/MasterData.

#include "game/data/master_data_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/data/app_settings.h"
#include "game/data/language_file_loader.h"
#include "game/data/master_data_boot.h"
#include "game/data/master_data_store.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/localization.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::LogType;
using platform::testing::LogCapture;

// The build passes in the source directory. These folders are shared by the tests and must stay
// unchanged, so a test that needs other tables works on a copy.
const fs::path kResources = fs::path(BATTLE_SOURCE_DIR) / "data" / "resources";
const fs::path kBadTables = fs::path(BATTLE_SOURCE_DIR) / "data" / "masterdata_bad";

// Binary mode keeps the bytes as they are, without line end conversion. A file that cannot be
// opened gives an empty text instead of an error, and UseResourcesWith takes an empty text as an
// order to remove the table.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each table lies in a folder of its own name, as in MasterData/Cards/Cards.json.
std::string BuiltInText(const std::string& table) {
    return ReadFile(kResources / "MasterData" / table / (table + ".json"));
}

// The downloaded files, as texts by name.
class FakeDownloads final : public CachedTextSource {
public:
    std::optional<std::string> LoadCachedText(std::string_view name) override {
        // Counted before the lookup, so a request for an absent file shows up in reads too. The
        // tests use this to see what the loader asked for, not just what it got.
        ++reads[std::string(name)];
        const auto it = texts.find(std::string(name));
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    // Answers from the flag and not from the map, so a test can hold every text and still call the
    // download incomplete, or lack one file and call it complete.
    bool HasCachedData() const override { return complete; }

    // Every built-in table as a downloaded one.
    void CopyBuiltIn() {
        for (const auto& entry : fs::directory_iterator(kResources / "MasterData")) {
            // The folder name serves as the table name, so a table added to the sample resources
            // is picked up here without a change.
            const std::string name = entry.path().filename().string();
            texts[name] = BuiltInText(name);
        }
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, int> reads;
    bool complete = true;
};

// Runs the real loader over the sample tables. A test calls Loader() to build it, may then set a
// download cache, and calls RunLoad to drive it frame by frame; the results are read from the
// shared store.
class MasterDataLoaderTest : public platform::testing::RuntimeTest {
protected:
    MasterDataLoaderTest() {
        // Leftovers of an earlier test go first, so the restarted runtime begins with no services,
        // rows, terms or listeners.
        ResetShared();
        restart(OptionsWithResources(kResources));
    }
    ~MasterDataLoaderTest() override { ResetShared(); }

    // These four keep their state in statics. The message hub matters most at the end of a test:
    // listeners there capture local variables by reference and must not outlive them.
    static void ResetShared() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        Localization::Reset();
        MessageHub::Reset();
    }

    // Starts from the fixture's own options and changes the resource root alone, so the other
    // settings stay as the fixture chose them.
    platform::RuntimeOptions OptionsWithResources(const fs::path& root) const {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = root;
        return chosen;
    }

    // A copy of the sample resources in which the tables given are replaced (empty text: removed).
    void UseResourcesWith(const std::map<std::string, std::string>& replaced) {
        // The copy goes into the fixture's data directory, so the sample files in the source tree
        // are not touched.
        const fs::path root = dataDir.path() / "resources";
        fs::copy(kResources, root, fs::copy_options::recursive);
        for (const auto& [table, text] : replaced) {
            const fs::path file = root / "MasterData" / table / (table + ".json");
            if (text.empty()) {
                fs::remove(file);
            } else {
                // Truncating matters because the copied table is already there; the new text has
                // to replace it in full.
                std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
            }
        }
        // The running runtime still points to the original resources, so it is restarted on the
        // copy. Call this before Loader(), so that the loader is created in the new runtime.
        restart(OptionsWithResources(root));
    }

    // Creates and registers the loader but does not start it, which leaves room for set_Cache
    // before RunLoad. The language loader is registered first so that the finishing step can find
    // it.
    MasterDataLoader& Loader(bool withLanguages = true) {
        if (withLanguages) ServiceLocator::Register(std::make_shared<LanguageFileLoader>());
        // The host and the loader are kept in members, so they stay referenced after this helper
        // returns and RunLoad can use them.
        host_ = platform::GameObject::Create("MasterData");
        loader_ = host_->AddComponent<MasterDataLoader>();
        ServiceLocator::Register(loader_.get());
        return *loader_;
    }

    void RunLoad(int mode) {
        loader_->Load(mode);
        // Loading is spread over frames, so it advances only through tick(). The limit of 20 turns
        // a load that hangs into a failed check instead of an endless loop.
        for (int frame = 0; frame < 20 && !loader_->get_IsDone(); ++frame) tick();
        // A failed ASSERT leaves this helper only; the calling test goes on and may report further
        // failures that follow from this one.
        ASSERT_TRUE(loader_->get_IsDone());
    }

    static MasterDataStore& Store() { return MasterDataStore::Instance(); }

    platform::Ref<platform::GameObject> host_;
    platform::Ref<MasterDataLoader> loader_;
};

// --- The store and the finishing step --------------------------------------------------------------

TEST_F(MasterDataLoaderTest, TheBuiltInSetFillsEveryTableAndBothFormulaFields) {
    // The store has to be empty here, so that the sizes checked below can come from this load
    // alone.
    EXPECT_EQ(Store().Fighters.size(), 0u);
    EXPECT_EQ(Store().LevelFormula, nullptr);
    EXPECT_EQ(Store().RarityFormula, nullptr);
    int loadedEvents = 0;
    MessageHub::AddListener(DataLoader::kDataLoadedEvent, [&] { ++loadedEvents; });

    Loader();
    // Capturing starts after the loader is set up, so the error count covers the load and nothing
    // before it.
    LogCapture log;
    RunLoad(DataLoader::kBuiltInMode);

    EXPECT_EQ(log.count(LogType::Error), 0u);
    // Listeners act on this event, so it has to be sent exactly once in a load.
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(loader_->get_IsLocal());
    EXPECT_EQ(MasterDataLoader::Instance().DataVersion(), DataLoader::kLocalVersion);
    const std::map<std::string, std::size_t> sizes{{"Fighters", Store().Fighters.size()},
                                                   {"Cards", Store().Cards.size()},
                                                   {"Masteries", Store().Masteries.size()},
                                                   {"Tips", Store().Tips.size()},
                                                   {"Formulas", Store().Formulas.size()},
                                                   {"GameParameters", Store().GameParameters.size()},
                                                   {"TextParameters", Store().TextParameters.size()},
                                                   {"CatalogItems", Store().CatalogItems.size()},
                                                   {"CpuAiActions", Store().CpuAiActions.size()},
                                                   {"AssetBundleGroups", Store().AssetBundleGroups.size()}};
    // The sizes are those of the sample files and have to be changed along with them. They are
    // compared as one map so that a failure prints all the tables together. GameParameters and
    // TextParameters both come from the one Parameters table.
    const std::map<std::string, std::size_t> expected{{"Fighters", 3},       {"Cards", 7},
                                                      {"Masteries", 4},      {"Tips", 3},
                                                      {"Formulas", 3},       {"GameParameters", 7},
                                                      {"TextParameters", 1}, {"CatalogItems", 6},
                                                      {"CpuAiActions", 2},   {"AssetBundleGroups", 2}};
    EXPECT_EQ(sizes, expected);

    // Two level formulas: the field holds the later; both are registered.
    ASSERT_TRUE(Store().LevelFormula);
    // The level formulas have the ids 1 and 5. The single field ends up with 5, while 1 can still
    // be reached through the table by its id.
    EXPECT_EQ(Store().LevelFormula->Id, 5);
    ASSERT_TRUE(Store().RarityFormula);
    EXPECT_FLOAT_EQ(Store().RarityFormula->Evaluate(3), 9.0f);
    EXPECT_TRUE(Store().Formulas.ContainsKey(1));
    EXPECT_FLOAT_EQ(Store().Formulas[1]->Evaluate(2), 25.0f);

    // The later row of a key wins; the option table, loaded after the main one, wins a shared id.
    EXPECT_EQ(Store().Tips[2]->Text, "tip.2.later");
    EXPECT_EQ(Store().Masteries[13]->Target, MasteryTarget::Option);
    EXPECT_EQ(Store().Masteries[11]->Target, MasteryTarget::Main);
    EXPECT_EQ(Store().GameParameters["RewardFactor"]->get_Values(), (std::vector<float>{1.5f, 2.0f}));
    // The sample's text parameter must not slip into the numeric table, which would hold a value
    // that is no number.
    EXPECT_FALSE(Store().GameParameters.ContainsKey("Colour"));
    EXPECT_EQ(Store().GameParameters["DeckSize"]->GetFirst(), 9.0f);
    // The equipment cards' limit item: the fixture world's item bag.
    EXPECT_EQ(Store().GameParameters["EquipmentCountItem"]->GetFirst(), 100.0f);
    // The dojo's team size.
    EXPECT_EQ(Store().GameParameters["DojoTeamSize"]->GetFirst(), 1.0f);

    // Then the default language's terms.
    EXPECT_TRUE(Localization::get_Loaded());
}

// A restart in the same process loads the master data again: the earlier load's formulas go, without
// a duplicate logged, and the language file still loads.
TEST_F(MasterDataLoaderTest, AReloadReplacesTheEarlierFormulasAndTheLanguageFileStillLoads) {
    // One earlier formula shares its id with the sample set and the other, 99, does not. The first
    // has to be replaced and the second has to vanish, so adding or overwriting alone would not
    // pass.
    const auto earlier = std::make_shared<LevelFormula>(std::vector<std::string>{"1"}, 1);
    const auto stale = std::make_shared<LevelFormula>(std::vector<std::string>{"1"}, 99);
    Store().Formulas.Set(1, earlier);
    Store().Formulas.Set(99, stale);
    Loader();
    LogCapture log;
    RunLoad(DataLoader::kBuiltInMode);

    EXPECT_EQ(log.count(LogType::Error), 0u);
    EXPECT_FALSE(log.contains("occurs twice"));
    ASSERT_TRUE(Store().Formulas.ContainsKey(1));
    // Compares pointers, so it asks for a newly built object even if the contents happened to
    // match.
    EXPECT_NE(Store().Formulas[1], earlier);
    EXPECT_FALSE(Store().Formulas.ContainsKey(99));
    EXPECT_TRUE(Store().Formulas.ContainsKey(2));
    EXPECT_TRUE(Store().Formulas.ContainsKey(5));
    // The sample ids 1, 2 and 5 and nothing else.
    EXPECT_EQ(Store().Formulas.size(), 3u);
    EXPECT_TRUE(Localization::get_Loaded());
}

// Within one load a second formula of an id is a data fault: logged, and the first is kept.
TEST_F(MasterDataLoaderTest, ADuplicateFormulaIdWithinOneLoadIsLoggedAndTheFirstKept) {
    const auto first = std::make_shared<LevelFormula>(std::vector<std::string>{"1"}, 7);
    const auto second = std::make_shared<LevelFormula>(std::vector<std::string>{"2"}, 7);
    LogCapture log;
    // Both formulas are in one call, which is what makes the repeated id a duplicate; a later load
    // that brings the same id replaces the formula quietly.
    Store().RegisterFormulas({first, second});

    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains("formula id 7 occurs twice"));
    // The pointer shows which of the two was kept; the id is the same for both.
    EXPECT_EQ(Store().Formulas[7], first);
}

TEST_F(MasterDataLoaderTest, WithoutALanguageLoaderTheLoadStillFinishes) {
    Loader(false);
    LogCapture log;
    RunLoad(DataLoader::kBuiltInMode);
    // The missing service is reported in the log, and the tables are filled all the same, so the
    // load does not depend on it to finish.
    EXPECT_TRUE(log.contains(MasterDataLoader::kNoLanguageLoader));
    EXPECT_EQ(Store().Fighters.size(), 3u);
}

// --- The built-in path -----------------------------------------------------------------------------

struct BrokenBuiltIn {
    const char* table;
    const char* variant;  // file under data/masterdata_bad; empty: the table is missing
    const char* named;    // what the error names besides the table's path
};

// Each case damages one table in a copy of the resources and expects the harm to stay inside that
// table.
class BrokenBuiltInTables : public MasterDataLoaderTest,
                            public ::testing::WithParamInterface<BrokenBuiltIn> {};

TEST_P(BrokenBuiltInTables, LeaveTheirTableEmptyAndTheRestLoads) {
    const BrokenBuiltIn& broken = GetParam();
    // An empty variant name means that no replacement file exists. The empty text passed on then
    // makes UseResourcesWith delete the table.
    const std::string text = *broken.variant ? ReadFile(kBadTables / broken.variant) : std::string();
    UseResourcesWith({{broken.table, text}});
    Loader();
    LogCapture log;
    RunLoad(DataLoader::kBuiltInMode);

    // ASSERT and not EXPECT, because the messages below read the first log entry and need one to
    // be there.
    ASSERT_EQ(log.count(LogType::Error), 1u);
    const std::string path = DataLoader::BuiltInPath(broken.table);
    EXPECT_TRUE(log.contains(path)) << log.entries().front().message;
    EXPECT_TRUE(log.contains(broken.named)) << log.entries().front().message;
    // Holds the tables that the cases break. A case for a further table needs an entry here too,
    // or at() below throws for its name.
    const std::map<std::string, std::size_t> sizes{{"Cards", Store().Cards.size()},
                                                   {"Fighters", Store().Fighters.size()},
                                                   {"Stages", Store().Stages.size()},
                                                   {"Formulas", Store().Formulas.size()}};
    // One bad row empties the whole table: the rows before and after it are not kept either.
    EXPECT_EQ(sizes.at(broken.table), 0u);
    for (const auto& [table, size] : sizes) {
        if (table != broken.table) {
            EXPECT_GT(size, 0u) << table;
        }
    }
    EXPECT_TRUE(Localization::get_Loaded());
}

// The cases cover an unknown enum name, a field of the wrong type, a missing column, a text that
// is not JSON and a table that is not there. The expected texts say where the fault lies, so
// whoever edits the data can find the row.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenBuiltInTables,
    ::testing::Values(BrokenBuiltIn{"Cards", "Cards.enum_typo.json", "row 1: column 'cardType': 'Atack'"},
                      BrokenBuiltIn{"Fighters", "Fighters.wrong_type.json", "Fighters[0].rarity"},
                      BrokenBuiltIn{"Formulas", "Formulas.no_values.json", "row 1: column 'values'"},
                      BrokenBuiltIn{"Stages", "Stages.not_json.json", "the text is not JSON"},
                      BrokenBuiltIn{"Stages", "", "no built-in table"}));

// --- The downloaded path and the restart -----------------------------------------------------------

TEST_F(MasterDataLoaderTest, DownloadedTablesAreReadWhenEveryOneIsThere) {
    auto downloads = std::make_shared<FakeDownloads>();
    downloads->CopyBuiltIn();
    // A single row in place of the three built-in tips, so the size of 1 shows both that the
    // download was used and that nothing of the built-in set was mixed in.
    downloads->texts["Tips"] = R"([{"id": 9, "text": "tip.downloaded"}])";
    // The cache has to be set before the load starts, since that is when the loader chooses
    // between the downloaded and the built-in path.
    Loader().set_Cache(downloads);
    LogCapture log;
    RunLoad(DataLoader::kDownloadedMode);

    EXPECT_EQ(log.count(LogType::Error), 0u);
    EXPECT_FALSE(loader_->get_IsLocal());
    EXPECT_EQ(Store().Tips.size(), 1u);
    EXPECT_EQ(Store().Tips[9]->Text, "tip.downloaded");
    // The parameter table is read once for each parameter kind.
    EXPECT_EQ(downloads->reads["Parameters"], 2);
    // One table feeds both parameter kinds, and the totals match those of the built-in load.
    EXPECT_EQ(Store().TextParameters.size(), 1u);
    EXPECT_EQ(Store().GameParameters.size(), 7u);
}

struct BrokenDownload {
    const char* table;
    const char* text;  // null: the file is absent
};

// Each case breaks one downloaded table while the source still reports a complete download, so the
// fault comes to light in the middle of the load.
class BrokenDownloads : public MasterDataLoaderTest, public ::testing::WithParamInterface<BrokenDownload> {};

TEST_P(BrokenDownloads, RestartTheWholeLoadFromTheBuiltInTexts) {
    auto downloads = std::make_shared<FakeDownloads>();
    downloads->CopyBuiltIn();
    // A table read before the broken one: after the restart it comes from the built-in set too.
    downloads->texts["Fighters"] = R"([{"id": 77, "key": "ghost", "fighterClass": "Striker"}])";
    // A null text stands for a file that is absent, which is a different case from one that is
    // there but cannot be used.
    if (GetParam().text) {
        downloads->texts[GetParam().table] = GetParam().text;
    } else {
        downloads->texts.erase(GetParam().table);
    }
    Loader().set_Cache(downloads);
    int loadedEvents = 0;
    MessageHub::AddListener(DataLoader::kDataLoadedEvent, [&] { ++loadedEvents; });
    LogCapture log;
    RunLoad(DataLoader::kDownloadedMode);

    EXPECT_TRUE(loader_->get_IsLocal());
    // The closing quote is part of the search, so a longer table name that merely begins the same
    // way does not match.
    EXPECT_TRUE(log.contains(std::string(DataLoader::kRestartPrefix) + GetParam().table + "'"));
    // The load runs from the start a second time, but listeners must hear of it once, when the
    // built-in set is complete.
    EXPECT_EQ(loadedEvents, 1);
    // Row 77 was valid and may already have been read. It has to go all the same, because a mix of
    // downloaded and built-in tables could hold ids that do not fit together.
    EXPECT_FALSE(Store().Fighters.ContainsKey(77));
    EXPECT_EQ(Store().Fighters.size(), 3u);
    EXPECT_EQ(Store().Cards.size(), 7u);
    EXPECT_EQ(Store().Stages.size(), 2u);
    EXPECT_EQ(Store().Tips[2]->Text, "tip.2.later");
    EXPECT_TRUE(Store().LevelFormula && Store().RarityFormula);
    EXPECT_TRUE(Localization::get_Loaded());
}

// A missing file, JSON that is cut off, an unknown enum name and a text where the id belongs: on
// this path each of them restarts the load, while a broken built-in table is left empty.
INSTANTIATE_TEST_SUITE_P(Tables, BrokenDownloads,
                         ::testing::Values(BrokenDownload{"Cards", nullptr},
                                           BrokenDownload{"Stages", "[{\"id\": 1,"},
                                           BrokenDownload{"Cards", R"([{"id": 1, "cardType": "Atack"}])"},
                                           BrokenDownload{"CpuAiActions", R"([{"id": "one"}])"}));

TEST_F(MasterDataLoaderTest, AnIncompleteDownloadIsNotReadAtAll) {
    auto downloads = std::make_shared<FakeDownloads>();
    downloads->CopyBuiltIn();
    // The texts are all present, so this flag alone has to send the loader to the built-in path
    // before it reads a table.
    downloads->complete = false;
    Loader().set_Cache(downloads);
    RunLoad(DataLoader::kDownloadedMode);
    EXPECT_TRUE(loader_->get_IsLocal());
    // Only the term file is asked of the downloads, which the language loader prefers.
    for (const auto& [name, count] : downloads->reads) EXPECT_EQ(name.rfind("Localization/", 0), 0u) << name;
    EXPECT_EQ(Store().Cards.size(), 7u);
}

TEST_F(MasterDataLoaderTest, EachStageOfATableLoadIsTimedInItsOwnBlock) {
    LoadTimeProfiler::Reset();
    // The profiler is static and records only while it is enabled. It is switched off and cleared
    // again below, before the checks, so later tests do not inherit its state.
    LoadTimeProfiler::Enabled = true;
    auto downloads = std::make_shared<FakeDownloads>();
    downloads->CopyBuiltIn();
    downloads->texts.erase("Tips");  // the restart runs the built-in path too
    Loader().set_Cache(downloads);
    LogCapture log;
    RunLoad(DataLoader::kDownloadedMode);
    // Taken as a copy before the reset, which would otherwise clear the results that are about to
    // be checked.
    const std::map<std::string, std::int32_t> results = LoadTimeProfiler::GetResults();
    LoadTimeProfiler::Enabled = false;
    LoadTimeProfiler::Reset();
    // The blocks of both paths can be expected from one run: the download is read until the
    // missing Tips table, and the restart then reads the resources.
    for (const char* block : {DataLoader::kDownloadBlock, DataLoader::kParseBlock, DataLoader::kFillBlock,
                              DataLoader::kResourceBlock}) {
        EXPECT_TRUE(results.count(block)) << block;
    }
    EXPECT_FALSE(log.contains(LoadTimeProfiler::kNotFound));
}

// --- The boot's master-data step --------------------------------------------------------------------

TEST_F(MasterDataLoaderTest, TheBootStepReadsTheBuiltInTablesInTheirEnvironment) {
    // Loader() is not used here, as creating the loader is the boot step's own job, so the
    // language loader has to be registered by hand.
    ServiceLocator::Register(std::make_shared<LanguageFileLoader>());
    const auto host = platform::GameObject::Create("Boot");
    AppSettings settings;
    settings.appEnvironment = MasterDataBoot::kBuiltInEnvironment;
    // Start both sets up the loader and begins the load, so the test only has to tick afterwards
    // and does not call RunLoad.
    loader_ = MasterDataBoot::Start(*host, settings, "https://data.example", "https://meta.example/default");
    EXPECT_EQ(&MasterDataLoader::Instance(), loader_.get());
    EXPECT_TRUE(loader_->get_IsLocal());
    // The settings name no metadata version here, so both addresses are taken over as they were
    // passed in.
    EXPECT_EQ(loader_->GetSourceAddress(), "https://data.example");
    EXPECT_EQ(loader_->GetMetadataAddress(), "https://meta.example/default");
    EXPECT_EQ(loader_->get_Timeout(), 6);
    // Keeps the check above meaningful: if the default were 6 as well, a boot step that forgot to
    // set the timeout would pass unnoticed.
    EXPECT_NE(WebRequestComponent::kDefaultTimeoutSeconds, 6);
    for (int frame = 0; frame < 20 && !loader_->get_IsDone(); ++frame) tick();
    EXPECT_EQ(Store().Cards.size(), 7u);
}

TEST_F(MasterDataLoaderTest, TheBootStepTakesTheSettingsMetadataAddressWhenTheyNameAVersion) {
    const auto host = platform::GameObject::Create("Boot");
    auto downloads = std::make_shared<FakeDownloads>();
    downloads->CopyBuiltIn();
    // The loader is put on the host with its downloads before Start is called, because Start
    // begins the load at once and a cache set later would miss the choice of path.
    host->AddComponent<MasterDataLoader>()->set_Cache(downloads);
    AppSettings settings;
    settings.appEnvironment = "stage";
    settings.awsS3Bucket = "bucket";
    // Naming a version makes the address built from the settings win over the one passed to Start,
    // which is why that argument can be a dummy text.
    settings.metadataVersionOverride = "v7";
    loader_ = MasterDataBoot::Start(*host, settings, "https://data.example", "unused");
    EXPECT_EQ(loader_->GetMetadataAddress(), settings.GetMetadataUrl());
    // No frame has run yet, so the choice of the downloaded path is already settled when Start
    // returns.
    EXPECT_FALSE(loader_->get_IsLocal());
}

}  // namespace
