#include "game/data/data_loader.h"

#include "game/data/data_cache_manager.h"
#include "game/data/master_data_rows.h"
#include "game/framework/json_field_reader.h"
#include "game/framework/message_hub.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"
#include "platform/core/time.h"

DataLoader::DataLoader() : cacheManager_(std::make_shared<DataCacheManager>()), cache_(cacheManager_) {}

DataLoader::~DataLoader() = default;

void DataLoader::Load(int mode) {
    DebugLog::Log("DataLoader: load requested, mode " + std::to_string(mode));
    // Decided before the count is cleared: mode 2, or an update asked for, takes the remote path.
    const bool remote = mode == kDownloadedMode || updateRequestCount_ != 0;
    updateRequestCount_ = 0;
    cacheManager_->PreparePaths();
    if (!remote) {
        isLocal_ = true;
        Finish();
    } else if (get_BaseUrl().empty()) {
        CheckCache();
    } else {
        cacheManager_->StartUpdate(
            *this, [this] { CheckCache(); }, [this] { CheckCache(); });
    }
}

void DataLoader::CheckCache() {
    isLocal_ = !cache_ || !cache_->HasCachedData();
    Finish();
}

std::string DataLoader::DataVersion() const {
    if (isLocal_) return kLocalVersion;
    return cache_ ? cache_->DataVersion() : std::string();
}

void DataLoader::Finish() {
    DebugLog::Log(isLocal_ ? kStartLocal : kStartDownloaded);
    started_ = true;
    tableSteps_.clear();
    BuildSteps(*loadChain_);
    loadChain_->Then(kLoadedStepName, [] {
        MessageHub::Broadcast(kDataLoadedEvent);
        return true;
    });
    StartCoroutine(DataCacheManager::RunChain(loadChain_));
}

void DataLoader::AddWaitStep(FlowStep& chain) {
    chain.Then(kWaitStepName, [this] {
        if (pendingCount_ != 0) return false;
        for (const FlowStep::Ptr& step : tableSteps_) {
            if (!step->get_IsDone()) return false;
        }
        return true;
    });
}

void DataLoader::RestartBuiltIn(const std::string& name) {
    loadChain_->Finish();
    pendingCount_ = 0;
    loadChain_ = std::make_shared<FlowStep>();
    DebugLog::LogError(std::string(kRestartPrefix) + name + kRestartSuffix);
    isLocal_ = true;
    Finish();
}

std::string DataLoader::BuiltInPath(std::string_view name) {
    return std::string(kBuiltInPrefix) + std::string(name) + kPathSeparator + std::string(name);
}

std::optional<std::string> DataLoader::ReadBuiltInText(const std::string& path) {
    platform::Ref<platform::TextAsset> asset;
    {
        const ProfileBlock block(kResourceBlock);
        asset = platform::Resources::Load<platform::TextAsset>(path);
    }
    if (!asset) {
        DebugLog::LogError(std::string(kMissingAssetPrefix) + path);
        return std::nullopt;
    }
    return asset->text();
}

void DataLoader::ReportBuiltInError(const std::string& path, const std::exception& error) {
    DebugLog::LogError(std::string(kBuiltInErrorPrefix) + path + kBuiltInErrorMiddle + error.what());
}

void DataLoader::ParseArray(std::string_view text, std::size_t& count,
                            const std::function<void(std::size_t, const void*)>& readRow) {
    const platform::Json json = platform::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) throw MasterDataError("the text is not JSON");
    if (!json.is_array()) throw MasterDataError("the text is not an array of rows");
    count = json.size();
    for (std::size_t i = 0; i < json.size(); ++i) readRow(i, &json[i]);
}

void DataLoader::ReadRow(const std::type_info& type, void* row, const void* json, std::string_view table,
                         std::size_t index) {
    MasterDataRows::EnsureRegistered();
    JsonFieldReader::FillRecord(type, row, *static_cast<const platform::Json*>(json),
                                std::string(table) + "[" + std::to_string(index) + "]");
}
