#include "game/data/data_cache_manager.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "game/data/hash_util.h"
#include "game/framework/data_util.h"
#include "game/framework/debug_log.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/web_request_component.h"
#include "game/framework/zip_utility.h"
#include "platform/core/build_info.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/net/url_parts.h"

namespace fs = std::filesystem;

namespace {

struct Settings {
    std::string folderText = DataCacheManager::kDefaultFolderText;
    std::optional<bool> allowLoopbackHttp;  // unset: debug builds only
};

Settings& S() {
    static Settings settings;
    return settings;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string FullText(const std::exception& e) {
    return std::string(typeid(e).name()) + ": " + e.what();
}

std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside the target, then moved into place.
void WriteWhole(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

struct ProfileBlock {
    explicit ProfileBlock(const char* name) : name_(name) { LoadTimeProfiler::Begin(name_, false); }
    ~ProfileBlock() { LoadTimeProfiler::End(name_); }
    ProfileBlock(const ProfileBlock&) = delete;
    ProfileBlock& operator=(const ProfileBlock&) = delete;
    const char* name_;
};

}  // namespace

void DataCacheManager::set_FolderText(std::string text) {
    S().folderText = std::move(text);
}

void DataCacheManager::set_AllowLoopbackHttp(bool allow) {
    S().allowLoopbackHttp = allow;
}

bool DataCacheManager::get_AllowLoopbackHttp() {
    return S().allowLoopbackHttp.value_or(platform::BuildInfo::isDebugBuild());
}

std::string DataCacheManager::AddressRefusal(std::string_view address) {
    const platform::net::UrlParts parts = platform::net::SchemeAndHost(address);
    if (parts.host != "@" && !parts.host.empty()) {
        if (parts.scheme == "https") return {};
        if (parts.scheme == "http" && get_AllowLoopbackHttp() && platform::net::IsLoopbackHost(parts.host))
            return {};
    }
    return kAddressRefused + std::string(address);
}

platform::Routine DataCacheManager::RunChain(FlowStep::Ptr chain) {
    while (!chain->get_IsDone()) {
        const float dt = platform::Time::smoothDeltaTime();
        chain->Update(dt > 0 ? dt : 1.0);
        co_await platform::NextFrame{};
    }
}

std::string DataCacheManager::ComputeMd5(std::string_view text) {
    return HashUtil::Md5Hex(text);
}

void DataCacheManager::PreparePaths() {
    fs::path root;
    if (platform::Runtime* runtime = platform::Runtime::current()) root = runtime->dataDirectory();
    const std::string base = root.empty() ? std::string() : root.generic_string() + kSeparator;
    cacheFolder_ = base + kCacheFolderText + S().folderText + kSeparator;
    temporaryFolder_ = base + kTemporaryFolderText;
    std::error_code ec;
    if (fs::exists(temporaryFolder_, ec)) fs::remove_all(temporaryFolder_, ec);
    fs::create_directories(temporaryFolder_, ec);
}

namespace {

std::string Joined(const std::string& folder, std::string_view name) {
    const std::string separator = DataCacheManager::kSeparator;
    const bool ends = folder.size() >= separator.size() && folder.ends_with(separator);
    return folder + (ends ? "" : separator) + std::string(name) + separator;
}

}  // namespace

std::string DataCacheManager::FilePath(const std::string& folder, std::string_view name) {
    const std::string directory = Joined(folder, name);
    std::error_code ec;
    if (!fs::exists(directory, ec)) fs::create_directories(directory, ec);
    return directory + std::string(name) + kExtension;
}

std::string DataCacheManager::CachedFilePath(std::string_view name) const {
    return Joined(cacheFolder_, name) + std::string(name) + kExtension;
}

bool DataCacheManager::HasCachedData() const {
    std::error_code ec;
    return !cacheFolder_.empty() && fs::exists(get_VersionFile(), ec);
}

std::string DataCacheManager::DataVersion() const {
    return activeManifest_ ? activeManifest_->Version : std::string();
}

void DataCacheManager::ReadLocalManifest() {
    const std::string path = CachedFilePath(kManifestName);
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    try {
        const std::optional<std::string> text = ReadWhole(path);
        if (!text) throw std::runtime_error("cannot read " + path);
        localManifest_ = DataManifest::Parse(*text);
    } catch (const std::exception& e) {
        DebugLog::LogError(kLocalManifestError + FullText(e));
    }
}

void DataCacheManager::StartUpdate(WebRequestComponent& loader, Callback onSuccess, Callback onFailure) {
    loader_ = &loader;
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
    updateChain_ = std::make_shared<FlowStep>();
    FlowStep& chain = *updateChain_;
    chain.Then(kStepReadLocal, [this] {
        localManifest_.reset();
        ++pending_;
        ReadLocalManifest();
        --pending_;
        return true;
    });
    chain.Then(kStepFetchManifest, [this] {
        activeManifest_.reset();
        ++pending_;
        FetchManifest();
        return true;
    });
    chain.Then(kStepWaitManifest, [this] { return pending_ == 0; });
    chain.Then(kStepDownloads, [this] {
        StartDownloads();
        return true;
    });
    chain.Then(kStepWaitDownloads, [this] { return pending_ == 0; });
    chain.Then(kStepInstall, [this] {
        Install();
        if (Callback success = std::exchange(onSuccess_, nullptr)) {
            onFailure_ = nullptr;
            success();
        }
        return true;
    });
    loader.StartCoroutine(RunChain(updateChain_));
}

void DataCacheManager::FetchManifest() {
    const std::string address = loader_->get_BaseUrl() + loader_->get_Path();
    if (const std::string refusal = AddressRefusal(address); !refusal.empty()) {
        DebugLog::LogError(refusal);
        --pending_;
        Fail();
        return;
    }
    loader_->Get(
        loader_->get_Path(), [this](const std::string& text) { OnManifest(text); },
        [this](const std::string& error) {
            DebugLog::LogWarning(kManifestFailed + error);
            --pending_;
            Fail();
        });
}

void DataCacheManager::OnManifest(const std::string& text) {
    try {
        activeManifest_ = DataManifest::Parse(text);
    } catch (const std::exception& e) {
        DebugLog::LogError(kRemoteManifestError + FullText(e));
        Fail();
        return;
    }
    DebugLog::Log(kManifestArrived + activeManifest_->Version);
    StoreStaging(kManifestName, text);
    --pending_;
}

void DataCacheManager::StartDownloads() {
    if (!activeManifest_) return;
    if (bundleMode_ == kBundleMode) {
        ++pending_;
        const std::string archive = (fs::path(temporaryFolder_) / kArchiveName).string();
        const std::string address = loader_->get_BaseUrl() + activeManifest_->Version + kBundleSuffix;
        loader_->DownloadToFile(
            address, archive, [this](const std::string&) { OnBundle(); },
            [this](const std::string& error) {
                DebugLog::LogWarning(kBundleFailed + error);
                --pending_;
                Fail();
            });
        return;
    }
    for (const DataManifestEntry& entry : activeManifest_->Files) {
        if (localManifest_) {
            const DataManifestEntry* local = localManifest_->Find(entry.Name);
            if (local && Lower(local->Md5) == Lower(entry.Md5)) continue;
        }
        ++pending_;
        const std::string name = entry.Name;
        loader_->Get(
            entry.Path,
            [this, name](const std::string& text) {
                StoreStaging(name, text);
                DebugLog::Log(kFileArrived + name);
                --pending_;
            },
            [this, name](const std::string& error) {
                DebugLog::LogWarning(kFileFailedPrefix + name + kFileFailedMiddle + error);
                --pending_;
                Fail();
            });
    }
}

void DataCacheManager::OnBundle() {
    try {
        const fs::path archive = fs::path(temporaryFolder_) / kArchiveName;
        const fs::path extracted = fs::path(temporaryFolder_) / kExtractFolderName;
        fs::create_directories(extracted);
        ZipUtility::Unzip(archive.string(), extracted.string());
        for (const DataManifestEntry& entry : activeManifest_->Files) {
            const fs::path source = extracted / (entry.Name + fs::path(entry.Path).extension().string());
            const std::string target = FilePath(get_StagingFolder(), entry.Name);
            std::error_code ignored;
            fs::remove(target, ignored);
            fs::rename(source, target);
        }
        std::error_code ignored;
        fs::remove(archive, ignored);
        DebugLog::Log(kBundleInstalled);
        --pending_;
    } catch (const std::exception& e) {
        DebugLog::LogWarning(kBundleFailed + FullText(e));
        --pending_;
        Fail();
    }
}

void DataCacheManager::StoreStaging(std::string_view name, const std::string& text) {
    try {
        const std::string path = FilePath(get_StagingFolder(), name);
        DebugLog::Log(kStorePrefix + std::string(name) + kStoreMiddle + path);
        WriteWhole(path, text);
    } catch (const std::exception& e) {
        DebugLog::LogError(kStoreFailed + FullText(e));
        Fail();
    }
}

void DataCacheManager::Install() {
    std::error_code ec;
    if (!fs::exists(get_StagingFolder(), ec)) return;
    const ProfileBlock block(kInstallBlock);
    try {
        DebugLog::Log(kInstallStart);
        fs::remove(get_VersionFile());
        DataUtil::CopyDirectory(get_StagingFolder(), cacheFolder_, true);
        WriteWhole(get_VersionFile(), activeManifest_ ? activeManifest_->Version : std::string(kNoVersion));
        fs::remove_all(get_StagingFolder());
        DebugLog::Log(kInstallDone);
    } catch (const std::exception& e) {
        DebugLog::LogError(kInstallFailed + FullText(e));
        fs::remove_all(cacheFolder_, ec);
        Fail();
    }
}

void DataCacheManager::Fail() {
    updateChain_->Finish();
    pending_ = 0;
    if (Callback failure = std::exchange(onFailure_, nullptr)) {
        onSuccess_ = nullptr;
        activeManifest_ = localManifest_;
        failure();
    }
}

std::optional<std::string> DataCacheManager::ReadChecked(std::string_view name) {
    if (!activeManifest_) {
        ReadLocalManifest();
        activeManifest_ = localManifest_;
    }
    if (!DataManifest::IsSafeName(name)) return std::nullopt;
    const std::string path = CachedFilePath(name);
    std::error_code ec;
    if (!activeManifest_ || !fs::exists(path, ec)) return std::nullopt;
    std::optional<std::string> text;
    {
        const ProfileBlock block(kReadFileBlock);
        text = ReadWhole(path);
    }
    if (!text) return std::nullopt;
    std::string expected;
    if (const DataManifestEntry* entry = activeManifest_->Find(name)) {
        expected = Lower(entry->Md5);
    } else {
        DebugLog::LogError(kNotInManifest + std::string(name));
        expected = Lower(activeManifest_->Version);
    }
    if (expected.empty() || ComputeMd5(*text) == expected) return text;
    // A missing version file reads as no claim.
    if (ReadWhole(get_VersionFile()).value_or("\x01") == activeManifest_->Version)
        DebugLog::LogError(kClaimedCurrent);
    DebugLog::LogError(kDigestMismatch + std::string(name));
    fs::remove_all(cacheFolder_, ec);
    return std::nullopt;
}

std::optional<std::string> DataCacheManager::LoadCachedText(std::string_view name) {
    const ProfileBlock block(kReadBlock);
    return ReadChecked(name);
}

std::optional<std::vector<std::uint8_t>> DataCacheManager::LoadCachedBytes(std::string_view name) {
    std::optional<std::string> bytes = ReadChecked(name);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}
