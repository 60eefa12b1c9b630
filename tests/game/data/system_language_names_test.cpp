// The language service: the device language's name, the stored choice, and the term tables it loads
// from the downloaded files or the shipped resources, never from outside the term folder.
#include "game/data/system_language_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/data/downloaded_file_store.h"
#include "game/data/language_file_loader.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/localization.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Term files are named by this prefix, an underscore and the lower-cased language name, so French
// terms are looked up as "Localization/Terms_french".
constexpr const char* kPrefix = "Localization/Terms";

class DownloadedTerms : public CachedTextSource {
public:
    // Answers nullopt for a name that is not in the map, and the load then turns to the shipped
    // resources. A found text is copied out, so changing the map later does not alter a text
    // already handed over.
    std::optional<std::string> LoadCachedText(std::string_view name) override {
        const auto found = files.find(std::string(name));
        return found != files.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
    bool HasCachedData() const override { return !files.empty(); }
    std::map<std::string, std::string> files;
};

class SystemLanguageNamesTest : public platform::testing::RuntimeTest {
protected:
    // The restart comes first so that the component is created in the runtime whose resource root
    // is the source tree's shipped data. The component shares the `downloaded` object with the
    // fixture, so a test can add files after construction and the next load sees them.
    SystemLanguageNamesTest() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data/resources";
        restart(chosen);
        Localization::Reset();
        names = platform::GameObject::Create("Languages")->AddComponent<SystemLanguageNames>();
        names->SetSupportedLanguages(LocalizationLanguages::GetAll());
        names->downloadedFiles = downloaded;
    }
    // The loaded terms are static and outlive the fixture, so they are dropped here as well as at
    // the start.
    ~SystemLanguageNamesTest() override { Localization::Reset(); }
    // Loads afresh and answers the loaded table's title (empty when nothing loaded).
    std::string LoadedTitle(const std::optional<std::string>& language) {
        // Without this reset, a title left by an earlier load could be taken for the result of
        // this one.
        Localization::Reset();
        if (!names->LoadTerms(kPrefix, language)) return "";
        return Localization::Get("Title").value_or("");
    }

    std::shared_ptr<DownloadedTerms> downloaded = std::make_shared<DownloadedTerms>();
    platform::Ref<SystemLanguageNames> names;
};

TEST_F(SystemLanguageNamesTest, TheDeviceLanguageNamesTheTableEntryOrTheDefault) {
    struct Case {
        int device;
        const char* name;
    };
    // 40 and 41 (the Chinese scripts) have no entry; 42 (unknown) shares the default name.
    const Case cases[] = {{10, "English"}, {14, "French"}, {22, "Japanese"}, {39, "Vietnamese"},
                          {40, "English"}, {41, "English"}, {42, "English"}, {-1, "English"}};
    // -1 lies outside the range of language numbers and must end at the default name just like the
    // unlisted 40 to 42.
    for (const Case& c : cases) {
        platform::Application::setSystemLanguage(c.device);
        EXPECT_EQ(SystemLanguageNames::BuildTable(), c.name) << c.device;
    }
    EXPECT_EQ(SystemLanguageNames::get_DefaultName(), "English");
}

TEST_F(SystemLanguageNamesTest, TermsComeFromTheDownloadedFileElseFromTheResources) {
    EXPECT_EQ(LoadedTitle("French"), "Combattants");
    downloaded->files["Localization/Terms_french"] = "KEY,French\nTitle,Combattants du jour\n";
    EXPECT_EQ(LoadedTitle("French"), "Combattants du jour");
    // Only a French file has been downloaded, so the default language still comes from the shipped
    // resources.
    EXPECT_EQ(LoadedTitle(std::nullopt), "Fighters");  // no language: the default one
}

TEST_F(SystemLanguageNamesTest, TheDownloadedFileStoreReadsThroughItsFilesAsAProfiledStep) {
    downloaded->files["Localization/Terms_french"] = "KEY,French\nTitle,Combattants du jour\n";
    const auto store = std::make_shared<DownloadedFileStore>(downloaded);
    // The store hands on the "not found" answer of the source it wraps instead of turning it into
    // an empty text.
    EXPECT_EQ(store->ReadFile("Localization/Terms_german"), std::nullopt);
    EXPECT_TRUE(store->HasCachedData());

    LoadTimeProfiler::Reset();
    // The switch and the recorded steps are static. They are turned on for this one load and put
    // back below, else later tests would run with profiling on.
    LoadTimeProfiler::Enabled = true;
    names->downloadedFiles = store;
    EXPECT_EQ(LoadedTitle("French"), "Combattants du jour");
    const auto steps = LoadTimeProfiler::GetResults();
    // One load must leave two steps: the language service's own and the store's file read inside
    // it.
    EXPECT_EQ(steps.count(DownloadedFileStore::kProfilerBlock), 1u);
    EXPECT_EQ(steps.count(SystemLanguageNames::kProfilerBlock), 1u);
    LoadTimeProfiler::Enabled = false;
    LoadTimeProfiler::Reset();

    // A store without files (nothing downloaded yet) leaves the shipped resource.
    names->downloadedFiles = std::make_shared<DownloadedFileStore>(nullptr);
    EXPECT_EQ(LoadedTitle("French"), "Combattants");
    EXPECT_FALSE(names->downloadedFiles->HasCachedData());
}

TEST_F(SystemLanguageNamesTest, AStoredNameOutsideTheSupportedTableLoadsTheDefaultLanguage) {
    EXPECT_EQ(names->get_CurrentLanguage(), "English") << "nothing stored yet";
    // A term file one folder up that a stored "../x" would otherwise reach.
    downloaded->files["Localization/Terms_../x"] = "KEY,English\nTitle,Outside\n";
    struct Case {
        const char* stored;
        const char* title;
    };
    // The whole stored text must match a supported name, ignoring case. "FRENCH" therefore loads
    // French, while "French/../../x" only begins with a supported name and falls back to English,
    // as does the empty text. A title of "Outside" would mean the planted entry had been read.
    const Case cases[] = {{"../x", "Fighters"}, {"FRENCH", "Combattants"}, {"French/../../x", "Fighters"},
                          {"", "Fighters"}};
    for (const Case& c : cases) {
        names->set_CurrentLanguage(c.stored);
        // The setter keeps the text as given, even "../x". The match against the supported table
        // happens at loading, not at storing.
        EXPECT_EQ(names->get_CurrentLanguage(), c.stored);
        EXPECT_EQ(LoadedTitle(names->get_CurrentLanguage()), c.title) << c.stored;
    }
    // The answer carries the table's spelling, not the caller's.
    EXPECT_EQ(LanguageFileLoader::SupportedOrDefault("japanese"), "Japanese");
}

}  // namespace
