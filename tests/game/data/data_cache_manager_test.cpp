// The data cache over a served folder (the manifest builder's, from the loopback server): updates in
// bundle and per-file mode, failures, the checks on downloaded names, and the digest check on reading.
#include "game/data/data_cache_manager.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/language_file_loader.h"
#include "game/data/master_data_loader.h"
#include "game/data/master_data_store.h"
#include "game/framework/localization.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/framework/web_request_component.h"
#include "loopback_http_server.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/tick_until.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tools/datacache/manifest_builder.h"

namespace {

namespace fs = std::filesystem;
using platform::LogType;
using platform::testing::LogCapture;
using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

// The project's own tables, which the remote-load tests use as the built-in data.
const fs::path kResources = fs::path(BATTLE_SOURCE_DIR) / "data" / "resources";

// Binary mode keeps the bytes as they are, which the digests depend on. A file that is missing
// reads as an empty string, so tests ask for its existence separately where that matters.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes missing parent folders first and replaces what the file held. The temporary stream closes
// at the end of its statement, so the next read sees the whole text.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Serves a folder under /data/; a path may be answered 404, late (silent), cut short or with one
// byte changed.
class ServedFolder {
public:
    enum class Variant { Whole, Missing, Silent, Truncated, Corrupt };

    explicit ServedFolder(fs::path root) : root_(std::move(root)) {}

    Response Answer(const Request& request) {
        Response response;
        // What follows the prefix is the path below the root: /data/Tips.json becomes Tips.json.
        // Requests are taken to start with /data/.
        const std::string name = request.target.substr(std::string("/data/").size());
        const auto variant = variants_.find(name);
        // A name that was never set is served whole.
        const Variant kind = variant == variants_.end() ? Variant::Whole : variant->second;
        if (kind == Variant::Missing || !fs::exists(root_ / name)) {
            response.status = 404;
            return response;
        }
        response.body = ReadFile(root_ / name);
        if (kind == Variant::Silent) response.delay = std::chrono::seconds(60);
        // The status is left alone for a shortened or changed body, so only a check of the content
        // can tell it from a whole one.
        if (kind == Variant::Truncated) response.body.resize(response.body.size() / 2);
        // Flips one bit of the first byte. In Tips.json the opening '[' (0x5B) becomes '{' (0x7B),
        // and the length stays the same.
        if (kind == Variant::Corrupt && !response.body.empty()) response.body[0] ^= 0x20;
        return response;
    }
    // Holds for every later request of this name until it is set again.
    void Set(const std::string& name, Variant variant) { variants_[name] = variant; }

private:
    fs::path root_;
    std::map<std::string, Variant> variants_;
};

// A request component whose address comes from the test: base and the fixed manifest path. base is
// empty until the fixture or a test fills it in.
class Loader : public WebRequestComponent {
public:
    std::string get_Path() const override { return "manifest.json"; }
    std::string get_BaseUrl() const override { return base; }
    std::string base;
};

class DataCacheManagerTest : public platform::testing::RuntimeTest {
protected:
    DataCacheManagerTest() {
        // The switch is static, so the destructor turns it off again. The test server speaks plain
        // http on loopback and would be refused without it.
        DataCacheManager::set_AllowLoopbackHttp(true);
        WriteFile(tables / "Cards.json", R"([{"id": 1}])");
        WriteFile(tables / "Tips.json", R"([{"id": 2, "text": "tip"}])");
        // The served folder is built from the tables, so they have to be written first.
        Serve();
        loader->base = server.url("/data/");
        cache.PreparePaths();
    }
    ~DataCacheManagerTest() override { DataCacheManager::set_AllowLoopbackHttp(false); }

    // Builds the manifest, the single files and the archive, named after the version as in v1.zip.
    // After changing a table it has to be called again, or the server goes on handing out the old
    // content.
    DataManifest Serve(const std::string& version = "v1") {
        return datacache::WriteServedFolder(tables, served, version, true);
    }

    // Runs an update to its callback; which callbacks ran.
    void Update() {
        // Starting from zero makes the counts tell of this run alone: 1 and 0 after a success, 0
        // and 1 after a failure. A second callback would show up as a larger number.
        successes = failures = 0;
        cache.StartUpdate(
            *loader, [this] { ++successes; }, [this] { ++failures; });
        EXPECT_TRUE(TickUntil([&] { tick(1, 0.0f); }, [&] { return successes + failures > 0; }));
        tick(3, 0.0f);  // nothing more arrives
    }
    // Lists the targets of all requests since the server started. To look at one update, skip the
    // number of requests counted before it.
    std::vector<std::string> DataRequests() const {
        std::vector<std::string> targets;
        for (const Request& request : server.requests()) targets.push_back(request.target);
        return targets;
    }
    // Counts the files below the data folder that lie in neither the cache nor the staging folder.
    // Equal counts before and after an update show that it left no extra file elsewhere. The
    // tables and served files are counted too, so a test must not add any between the two counts.
    // The second pattern has no closing slash and so matches every folder starting with
    // DataCacheTemp.
    std::size_t FilesOutside() const {
        std::size_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir.path())) {
            const std::string path = entry.path().generic_string();
            if (entry.is_regular_file() && path.find("/DataCache/") == std::string::npos &&
                path.find("/DataCacheTemp") == std::string::npos)
                ++count;
        }
        return count;
    }

    // The order of these members matters. folder is built from served, and the server's handler
    // uses folder, so each is declared after what it needs and destroyed before it.
    fs::path tables = dataDir.path() / "tables";
    fs::path served = dataDir.path() / "served";
    ServedFolder folder{served};
    LoopbackHttpServer server{[this](const Request& request) { return folder.Answer(request); }};
    platform::Ref<Loader> loader = platform::GameObject::Create("Loader")->AddComponent<Loader>();
    DataCacheManager cache;
    int successes = 0;
    int failures = 0;
};

TEST_F(DataCacheManagerTest, ComputeMd5GivesTheStandardDigests) {
    // The result is lower-case hexadecimal, and empty input has a digest like any other.
    EXPECT_EQ(DataCacheManager::ComputeMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DataCacheManager::ComputeMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// Both modes: every file at name/name.ext, the manifest and the version file, nothing left staged.
TEST_F(DataCacheManagerTest, AnUpdateInstallsTheFilesAndTheVersionFile) {
    for (const int mode : {DataCacheManager::kBundleMode, DataCacheManager::kPerFileMode}) {
        SCOPED_TRACE(mode);
        // Empties the cache between the modes. Otherwise the per-file run would find matching
        // digests and skip the files that the bundle run had installed.
        fs::remove_all(cache.get_CacheFolder());
        cache.set_BundleMode(mode);
        Update();
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(failures, 0);
        const fs::path root = cache.get_CacheFolder();
        EXPECT_EQ(ReadFile(root / "Cards" / "Cards.json"), R"([{"id": 1}])");
        EXPECT_EQ(ReadFile(root / "Tips" / "Tips.json"), R"([{"id": 2, "text": "tip"}])");
        EXPECT_TRUE(fs::exists(root / "manifest" / "manifest.json"));
        EXPECT_EQ(ReadFile(cache.get_VersionFile()), "v1");
        EXPECT_FALSE(fs::exists(cache.get_StagingFolder()));
        EXPECT_TRUE(cache.HasCachedData());
        EXPECT_EQ(cache.DataVersion(), "v1");
        // value_or turns a missing text into a readable mismatch.
        EXPECT_EQ(cache.LoadCachedText("Cards").value_or("none"), R"([{"id": 1}])");
    }
}

TEST_F(DataCacheManagerTest, PerFileModeSkipsAnUnchangedDigestInAnyLetterCase) {
    cache.set_BundleMode(DataCacheManager::kPerFileMode);
    Update();
    // The cached manifest's digests in upper case still match.
    const fs::path local = fs::path(cache.get_CacheFolder()) / "manifest" / "manifest.json";
    DataManifest upper = DataManifest::Parse(ReadFile(local));
    // If letter case counted, Cards would now look changed and be fetched again by the second
    // update.
    for (DataManifestEntry& entry : upper.Files)
        for (char& c : entry.Md5) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    WriteFile(local, upper.ToJson());
    // Only Tips gets new content, so its digest is the only one that differs in v2.
    WriteFile(tables / "Tips.json", R"([{"id": 3, "text": "new tip"}])");
    Serve("v2");
    // The server keeps the requests of the first update too. This count marks where the second one
    // begins.
    const std::size_t before = server.requests().size();
    Update();
    EXPECT_EQ(successes, 1);
    const std::vector<std::string> targets = DataRequests();
    // The manifest comes first, then the one changed file. Cards is not asked for.
    EXPECT_EQ(std::vector<std::string>(targets.begin() + static_cast<long>(before), targets.end()),
              (std::vector<std::string>{"/data/manifest.json", "/data/Tips.json"}));
    EXPECT_EQ(cache.LoadCachedText("Tips").value_or("none"), R"([{"id": 3, "text": "new tip"}])");
    EXPECT_EQ(ReadFile(cache.get_VersionFile()), "v2");
}

// A manifest that fails: the failure callback once, no download, no install, nothing written outside.
TEST_F(DataCacheManagerTest, AFailedManifestDownloadsAndInstallsNothing) {
    struct Case {
        const char* what;
        std::string manifest;  // empty: the server answers 404
    };
    // One bad name, path or version spoils the whole manifest. In the cases with a bad name the
    // path is a file the server does have, so the name alone makes them fail.
    const Case cases[] = {
        {"missing", ""},
        {"not JSON", "{ not json"},
        {"a name that climbs",
         R"({"version":"v1","files":[{"name":"../evil","md5":"","path":"Cards.json"}]})"},
        {"another", R"({"version":"v1","files":[{"name":"../x","md5":"","path":"Cards.json"}]})"},
        {"a path that climbs", R"({"version":"v1","files":[{"name":"x","md5":"","path":"../x.json"}]})"},
        {"a version that climbs", R"({"version":"../v","files":[]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a cache, so data found afterwards could only have come from it.
        fs::remove_all(cache.get_CacheFolder());
        if (c.manifest.empty()) {
            folder.Set("manifest.json", ServedFolder::Variant::Missing);
        } else {
            // Takes back the 404 of the first case, which would otherwise hide the manifests that
            // follow.
            folder.Set("manifest.json", ServedFolder::Variant::Whole);
            WriteFile(served / "manifest.json", c.manifest);
        }
        const std::size_t before = server.requests().size();
        // Both counts are taken once the case is set up, so only the update can change them.
        const std::size_t outside = FilesOutside();
        Update();
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(server.requests().size(), before + 1);  // the manifest only
        EXPECT_FALSE(cache.HasCachedData());
        EXPECT_EQ(FilesOutside(), outside);
        EXPECT_FALSE(fs::exists(dataDir.path() / "evil"));
        EXPECT_FALSE(fs::exists(dataDir.path() / "x"));
    }
}

TEST_F(DataCacheManagerTest, TwoDownloadsFailingInOneFrameCallTheFailureOnce) {
    cache.set_BundleMode(DataCacheManager::kPerFileMode);
    // With both files missing, the second failure reaches an update that has already failed, and
    // the callback must not run again.
    folder.Set("Cards.json", ServedFolder::Variant::Missing);
    folder.Set("Tips.json", ServedFolder::Variant::Missing);
    Update();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(cache.HasCachedData());
    // Both downloads were counted off, the one that failed last as well.
    EXPECT_EQ(cache.get_Pending(), 0);
}

TEST_F(DataCacheManagerTest, ABundleEntryThatClimbsWritesNothingOutsideAndFailsTheUpdate) {
    // A hostile bundle holds "../evil" in place of Cards.json: Cards is then missing, the update fails.
    const fs::path archive = served / "v1.zip";
    // The archive is replaced under its old name, so the manifest still leads to it. No mode is
    // set in this test, so the manager's default is what fetches the archive.
    fs::remove(archive);
    zipFile writer = zipOpen64(archive.string().c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(writer, nullptr);
    // Two names that climb and one ordinary name.
    for (const char* name : {"../evil", "../../x", "Tips.json"}) {
        zip_fileinfo info{};
        // The entries are deflated at level 6, and the last argument asks for the zip64 form.
        zipOpenNewFileInZip64(writer, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 1);
        // Two bytes of valid JSON for each entry, so the content gives no reason to fail.
        zipWriteInFileInZip(writer, "[]", 2);
        zipCloseFileInZip(writer);
    }
    // Closing writes the archive's directory, without which it could not be read.
    zipClose(writer, nullptr);
    const std::size_t outside = FilesOutside();
    Update();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(cache.HasCachedData());
    EXPECT_EQ(FilesOutside(), outside);
    EXPECT_FALSE(fs::exists(dataDir.path() / "evil"));
    EXPECT_FALSE(fs::exists(dataDir.path() / "x"));
}

TEST_F(DataCacheManagerTest, AnAddressOtherThanHttpsOrAllowedLoopbackIsRefused) {
    struct Case {
        const char* address;
        bool allowLoopback;
        bool refused;
    };
    // Https needs no switch, while plain http passes only to loopback and only with the switch on.
    // A user part before the host is refused even over https. The file and ftp schemes stay
    // refused with the switch on.
    const Case cases[] = {
        {"https://data.example.com/v/", false, false},
        {"http://data.example.com/v/", true, true},
        {"http://127.0.0.1:8080/data/", true, false},
        {"http://127.0.0.1:8080/data/", false, true},
        {"https://user@evil.example.com/", false, true},
        {"file:///etc/", true, true},
        {"ftp://127.0.0.1/", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        DataCacheManager::set_AllowLoopbackHttp(c.allowLoopback);
        // An empty text means that the address is accepted.
        EXPECT_EQ(!DataCacheManager::AddressRefusal(c.address).empty(), c.refused);
    }
    // The fixture's own server is on plain http, so with the switch off the update has to fail
    // before it sends a request.
    DataCacheManager::set_AllowLoopbackHttp(false);
    LogCapture log;
    Update();
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(log.contains(DataCacheManager::kAddressRefused));
}

// Reading checks each file against the manifest; a mismatch removes the whole cache.
TEST_F(DataCacheManagerTest, CachedFilesAreCheckedWhenRead) {
    // A change to the installed cache and what reading Cards must then give: whether a text comes
    // back and how many errors are logged.
    struct Case {
        const char* what;
        std::string md5;  // the manifest's digest of Cards ("=": the right one)
        bool changeByte;
        bool returned;
        std::size_t errors;
    };
    const Case cases[] = {
        {"intact", "=", false, true, 0},
        {"upper-case digest", "upper", false, true, 0},
        {"empty digest, changed file", "", true, true, 0},
        {"one changed byte, version file current", "=", true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A second manager does the reading. It has taken no part in the update, so it cannot hold
        // a manifest from before the edits below.
        DataCacheManager reader;
        reader.PreparePaths();
        // Removes what the case before has edited, so that the update installs everything afresh.
        fs::remove_all(reader.get_CacheFolder());
        Update();
        const fs::path manifestFile = fs::path(cache.get_CacheFolder()) / "manifest" / "manifest.json";
        DataManifest manifest = DataManifest::Parse(ReadFile(manifestFile));
        // A reference into the manifest, so the edits below end up in the document that is written
        // back. The assert makes sure that the first entry is Cards before its digest is changed.
        DataManifestEntry& cards = manifest.Files[0];
        ASSERT_EQ(cards.Name, "Cards");
        if (c.md5 == "upper") {
            for (char& ch : cards.Md5) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        } else if (c.md5 != "=") {
            // The empty digest is the case that comes here. It switches the check off for this
            // file, which is why the changed text is still returned.
            cards.Md5 = c.md5;
        }
        WriteFile(manifestFile, manifest.ToJson());
        const fs::path file = fs::path(cache.get_CacheFolder()) / "Cards" / "Cards.json";
        if (c.changeByte) {
            std::string text = ReadFile(file);
            // Replaces the '{' after the opening bracket with a space. The length stays the same,
            // so the difference shows only in the content.
            text[1] = ' ';
            WriteFile(file, text);
        }
        LogCapture log;
        const std::optional<std::string> text = reader.LoadCachedText("Cards");
        EXPECT_EQ(text.has_value(), c.returned);
        EXPECT_EQ(log.count(LogType::Error), c.errors);
        // The folder is there exactly when a text was returned. A single bad file costs the whole
        // cache, not just itself.
        EXPECT_EQ(fs::exists(reader.get_CacheFolder()), c.returned);
    }
}

TEST_F(DataCacheManagerTest, ANameMissingFromTheManifestLogsAndClearsTheCache) {
    Update();
    // Placed by hand where an installed file would lie, so the file exists and only its manifest
    // entry is missing.
    WriteFile(fs::path(cache.get_CacheFolder()) / "Extra" / "Extra.json", "[]");
    DataCacheManager reader;
    reader.PreparePaths();
    LogCapture log;
    EXPECT_FALSE(reader.LoadCachedText("Extra").has_value());
    EXPECT_TRUE(log.contains(std::string(DataCacheManager::kNotInManifest) + "Extra"));
    EXPECT_FALSE(fs::exists(reader.get_CacheFolder()));
    EXPECT_FALSE(reader.LoadCachedText("../Cards").has_value());
}

TEST_F(DataCacheManagerTest, CachedBytesAreCheckedLikeTexts) {
    Update();
    DataCacheManager reader;
    reader.PreparePaths();
    const auto bytes = reader.LoadCachedBytes("Tips");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), R"([{"id": 2, "text": "tip"}])");
    // The manifest still holds the digest of the old content, so the bytes are refused and the
    // cache is removed, as it is for texts.
    WriteFile(fs::path(cache.get_CacheFolder()) / "Tips" / "Tips.json", "tampered");
    EXPECT_FALSE(reader.LoadCachedBytes("Tips").has_value());
    EXPECT_FALSE(fs::exists(reader.get_CacheFolder()));
}

TEST_F(DataCacheManagerTest, TruncatedAndCorruptDownloadsAreCaughtWhenRead) {
    for (const auto variant : {ServedFolder::Variant::Truncated, ServedFolder::Variant::Corrupt}) {
        fs::remove_all(cache.get_CacheFolder());
        // This mode asks for Tips.json by itself. In bundle mode the archive is fetched instead,
        // and the damage set for this name would have no effect.
        cache.set_BundleMode(DataCacheManager::kPerFileMode);
        folder.Set("Tips.json", variant);
        // The counts of this update are not checked here. What matters is that a new manager
        // refuses the damaged file when it reads it.
        Update();
        DataCacheManager reader;
        reader.PreparePaths();
        EXPECT_FALSE(reader.LoadCachedText("Tips").has_value());
    }
}

// --- The loader's remote path -----------------------------------------------------------------------

class RemoteLoadTest : public DataCacheManagerTest {
protected:
    RemoteLoadTest() {
        // The locator, the master data, the localization and the message hub are all global. They
        // are cleared before the loader is made and again in the destructor, so no tables or
        // services pass between tests.
        ResetShared();
        platform::RuntimeOptions chosen = options();
        // The project's resources hold the built-in tables, which the loader needs for mode 0 and
        // for falling back.
        chosen.resourceRoot = kResources;
        restart(chosen);
        // The sample tables, with a tip of the server's own.
        for (const auto& entry : fs::directory_iterator(kResources / "MasterData")) {
            // The resources keep each table in a folder of its own, while the tables to serve lie
            // side by side: MasterData/Cards/Cards.json becomes tables/Cards.json. An entry
            // without such a file is skipped.
            const std::string name = entry.path().filename().string();
            const fs::path file = entry.path() / (name + ".json");
            if (fs::exists(file))
                fs::copy_file(file, tables / (name + ".json"), fs::copy_options::overwrite_existing);
        }
        // Has to come after the copying, which would overwrite it. Id 9 with this text marks the
        // downloaded table, so a test can tell it from the built-in one.
        WriteFile(tables / "Tips.json", R"([{"id": 9, "text": "tip.downloaded"}])");
        // The base fixture served only its two small tables. This builds the manifest again with
        // the copied ones.
        Serve();
        ServiceLocator::Register(std::make_shared<LanguageFileLoader>());
        host = platform::GameObject::Create("MasterData");
        master = host->AddComponent<MasterDataLoader>();
        ServiceLocator::Register(master.get());
        master->Configure("manifest.json", server.url("/data/"));
    }
    ~RemoteLoadTest() override { ResetShared(); }
    static void ResetShared() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        Localization::Reset();
        MessageHub::Reset();
    }
    // Returns once the loader is done, whichever tables it ended up with. get_IsLocal then tells
    // whether they are the built-in ones.
    void RunLoad() {
        master->Load(DataLoader::kDownloadedMode);
        EXPECT_TRUE(TickUntil([&] { tick(1, 0.0f); }, [&] { return master->get_IsDone(); }));
    }

    platform::Ref<platform::GameObject> host;
    platform::Ref<MasterDataLoader> master;
};

TEST_F(RemoteLoadTest, LoadOfTheDownloadedModeFillsTheMasterDataFromTheCache) {
    RunLoad();
    EXPECT_FALSE(master->get_IsLocal());
    EXPECT_EQ(master->DataVersion(), "v1");
    ASSERT_EQ(MasterDataStore::Instance().Tips.size(), 1u);
    EXPECT_EQ(MasterDataStore::Instance().Tips[9]->Text, "tip.downloaded");
}

TEST_F(RemoteLoadTest, ADamagedCachedTableFallsBackToTheBuiltInOnes) {
    // Per-file mode fetches Tips.json by itself, so the damage reaches this one table and the
    // others arrive whole.
    master->get_CacheManager()->set_BundleMode(DataCacheManager::kPerFileMode);
    folder.Set("Tips.json", ServedFolder::Variant::Corrupt);
    LogCapture log;
    RunLoad();
    EXPECT_TRUE(master->get_IsLocal());
    EXPECT_TRUE(log.contains(std::string(DataLoader::kRestartPrefix) + "Tips'"));
    // Without id 9 but not empty: the store holds the built-in tips, neither the damaged download
    // nor nothing at all.
    EXPECT_FALSE(MasterDataStore::Instance().Tips.ContainsKey(9));
    EXPECT_FALSE(MasterDataStore::Instance().Tips.size() == 0);
}

TEST_F(RemoteLoadTest, ModeZeroTakesTheBuiltInTablesWithoutARequest) {
    master->Load(DataLoader::kBuiltInMode);
    EXPECT_TRUE(TickUntil([&] { tick(1, 0.0f); }, [&] { return master->get_IsDone(); }));
    EXPECT_TRUE(master->get_IsLocal());
    // The server was ready to answer, so the empty list shows that not even the manifest was asked
    // for.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
