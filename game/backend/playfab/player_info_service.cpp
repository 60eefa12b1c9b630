#include "game/backend/playfab/player_info_service.h"

#include <utility>

#include "game/backend/transport/api_message.h"
#include "platform/backend/record_json.h"
#include "platform/core/debug.h"

namespace info = platform::backend::title_contract::player_info;

PlayerInfoService::PlayerInfoService(std::string metadataEnvironment, std::string infoParameter,
                                     ICloudScriptTransport& transport)
    : metadataEnvironment_(std::move(metadataEnvironment)),
      infoParameter_(std::move(infoParameter)),
      transport_(transport) {}

void PlayerInfoService::Load(std::function<void()> onSuccess, ApiErrorCallback onError, RetryPolicy retry) {
    nlohmann::ordered_json parameter = nlohmann::ordered_json::object();
    parameter[info::kEnvironmentParameter] = metadataEnvironment_;
    parameter[info::kTitleParameter] = infoParameter_;
    parameter[info::kVersionParameter] = info::kVersion;
    transport_.Send(
        ApiMessage(info::kFunction, std::move(parameter)),
        [this, onSuccess, onError](const nlohmann::ordered_json& result) {
            PlayerInfoRecord record;
            try {
                if (!result.is_object()) throw platform::backend::RecordJsonError("/: expected an object");
                record = platform::backend::RecordJson::Read<PlayerInfoRecord>(result);
            } catch (const std::exception& error) {
                if (onError) onError(ApiError(kNotARecord + std::string(error.what()), ApiError::kStatusOk));
                return;
            }
            record_ = std::move(record);
            if (onSuccess) onSuccess();
        },
        onError, std::move(retry));
}

std::string PlayerInfoService::text(std::string PlayerInfoRecord::*member, const char* warning) const {
    if (!record_) {
        platform::Debug::LogWarning(warning);
        return {};
    }
    return (*record_).*member;
}

std::string PlayerInfoService::TestName() const {
    return text(&PlayerInfoRecord::testName, kNoTestName);
}
std::string PlayerInfoService::TestGroup() const {
    return text(&PlayerInfoRecord::testGroup, kNoTestGroup);
}
std::string PlayerInfoService::MetadataFile() const {
    return text(&PlayerInfoRecord::metadataFile, kNoMetadataFile);
}
std::string PlayerInfoService::MetadataBase() const {
    return text(&PlayerInfoRecord::metadataBase, kNoMetadataBase);
}
std::string PlayerInfoService::AssetBaseUrl() const {
    return text(&PlayerInfoRecord::assetBaseUrl, kNoAssetBaseUrl);
}
std::string PlayerInfoService::ServerEnvName() const {
    return text(&PlayerInfoRecord::serverEnvName, kNoServerEnvName);
}
std::string PlayerInfoService::CatalogVersion() const {
    return text(&PlayerInfoRecord::catalogVersion, kNoCatalogVersion);
}
std::string PlayerInfoService::StoreVersion() const {
    return text(&PlayerInfoRecord::storeVersion, kNoStoreVersion);
}

std::int32_t PlayerInfoService::SessionCount() const {
    if (!record_) {
        platform::Debug::LogWarning(kNoSessionCount);
        return kNoCount;
    }
    return record_->sessionCount;
}

std::int32_t PlayerInfoService::TotalCardsUnlocked() const {
    if (!record_) {
        platform::Debug::LogWarning(kNoTotalCardsUnlocked);
        return kNoCount;
    }
    return record_->totalCardsUnlocked;
}

const SegmentInfoRecord* PlayerInfoService::SegmentInfo() const {
    if (!record_) {
        platform::Debug::LogWarning(kNoSegmentInfo);
        return nullptr;
    }
    return record_->segmentInfo ? &*record_->segmentInfo : nullptr;
}

std::string PlayerInfoService::FacebookId() const {
    if (!record_ || !record_->externalIds) return kDefaultFacebookId;
    return record_->externalIds->fbId;
}
