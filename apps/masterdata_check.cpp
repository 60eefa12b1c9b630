// Loads a master-data set the way the game does and prints one line per store table with its number of
// entries, whether the two formula fields are set, then every error and warning of the load.
//
//   masterdata_check [--downloaded DIR] RESOURCE_ROOT
//
// RESOURCE_ROOT holds the built-in tables (MasterData/<name>/<name>.json) and the term files. With
// --downloaded the tables are read from DIR/<name>.json first, as downloaded files are; a missing or
// damaged one makes the load fall back to the built-in set. Exit status 0 when nothing was logged as an
// error, 1 otherwise, 2 on a usage error.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/cached_text_source.h"
#include "game/data/language_file_loader.h"
#include "game/data/master_data_loader.h"
#include "game/data/master_data_store.h"
#include "game/framework/service_locator.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace {

// Downloaded files as plain files of one directory. Table names are the loader's own constants.
class DirectoryTextSource final : public CachedTextSource {
public:
    explicit DirectoryTextSource(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::optional<std::string> LoadCachedText(std::string_view name) override {
        std::ifstream in(directory_ / (std::string(name) + ".json"), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool HasCachedData() const override { return std::filesystem::is_directory(directory_); }
    std::string DataVersion() const override { return directory_.filename().string(); }

private:
    std::filesystem::path directory_;
};

template <class Table>
void PrintCount(const char* name, const Table& table) {
    std::printf("%s: %zu\n", name, table.size());
}

void PrintStore(const MasterDataStore& s) {
    PrintCount("Fighters", s.Fighters);
    PrintCount("Levels", s.Levels);
    PrintCount("Rarities", s.Rarities);
    PrintCount("Cards", s.Cards);
    PrintCount("Equipment", s.Equipment);
    PrintCount("StoryArcs", s.StoryArcs);
    PrintCount("Chapters", s.Chapters);
    PrintCount("StoryNodes", s.StoryNodes);
    PrintCount("Stages", s.Stages);
    PrintCount("DeckPresets", s.DeckPresets);
    PrintCount("MasteryPresets", s.MasteryPresets);
    PrintCount("ProgressTiers", s.ProgressTiers);
    PrintCount("LiveEvents", s.LiveEvents);
    PrintCount("LiveEventFights", s.LiveEventFights);
    PrintCount("FighterClasses", s.FighterClasses);
    PrintCount("Masteries", s.Masteries);
    PrintCount("Achievements", s.Achievements);
    PrintCount("InboxMessages", s.InboxMessages);
    PrintCount("Tips", s.Tips);
    PrintCount("EnumEntries", s.EnumEntries);
    PrintCount("FighterUnlocks", s.FighterUnlocks);
    PrintCount("CatalogRanges", s.CatalogRanges);
    PrintCount("CatalogLinks", s.CatalogLinks);
    PrintCount("IconTexts", s.IconTexts);
    PrintCount("CatalogItems", s.CatalogItems);
    PrintCount("SpecialEvents", s.SpecialEvents);
    PrintCount("Formulas", s.Formulas);
    PrintCount("AssetEntries", s.AssetEntries);
    PrintCount("AssetBundleGroups", s.AssetBundleGroups);
    PrintCount("GameParameters", s.GameParameters);
    PrintCount("TextParameters", s.TextParameters);
    PrintCount("CpuAiManagement", s.CpuAiManagement);
    PrintCount("CpuAiEntries", s.CpuAiEntries);
    PrintCount("CpuAiActions", s.CpuAiActions);
    std::printf("LevelFormula: %s\n", s.LevelFormula ? "set" : "null");
    std::printf("RarityFormula: %s\n", s.RarityFormula ? "set" : "null");
}

int Usage() {
    std::fprintf(stderr, "usage: masterdata_check [--downloaded DIR] RESOURCE_ROOT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> downloaded;
    std::optional<std::filesystem::path> root;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--downloaded" && i + 1 < argc) {
            downloaded = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && !root) {
            root = arg;
        } else {
            return Usage();
        }
    }
    if (!root) return Usage();

    std::vector<std::string> problems;
    int errors = 0;
    const auto subscription = platform::Debug::logMessageReceived().connect(
        [&](const std::string& message, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Log) return;
            if (type != platform::LogType::Warning) ++errors;
            problems.push_back(std::string(platform::LogTypeName(type)) + ": " + message);
        });

    platform::RuntimeOptions options;
    options.resourceRoot = *root;
    platform::Runtime runtime(options);
    const auto languages = ServiceLocator::Register(std::make_shared<LanguageFileLoader>());
    (void)languages;
    const auto host = platform::GameObject::Create("MasterData");
    const auto loader = host->AddComponent<MasterDataLoader>();
    ServiceLocator::Register(loader.get());
    if (downloaded) loader->set_Cache(std::make_shared<DirectoryTextSource>(*downloaded));
    loader->Load(downloaded ? DataLoader::kDownloadedMode : DataLoader::kBuiltInMode);
    // Every table step holds on its first poll; a restart adds one more run.
    for (int frame = 0; frame < 100 && !loader->get_IsDone(); ++frame) runtime.tick(1.0f / 60.0f);

    PrintStore(MasterDataStore::Instance());
    platform::Debug::logMessageReceived().disconnect(subscription);
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    if (!loader->get_IsDone()) {
        std::printf("Error: the load did not finish\n");
        return 1;
    }
    return errors == 0 ? 0 : 1;
}
