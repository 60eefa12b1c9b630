/*
 * Sends one cloud-script request and keeps the decoded reply in record_, from which the getters
 * answer. Load is the step that fills record_; until it has succeeded once, the text getters give
 * an empty string, the counts -1 and the segment information null. Most getters pass through
 * loaded(), which logs a warning naming the getter that was read too early.
 */
#include "game/backend/playfab/player_info_service.h"

#include <utility>

#include "game/backend/transport/api_message.h"
#include "game/framework/life_guard.h"
#include "platform/backend/record_json.h"
#include "platform/core/debug.h"

namespace info = platform::backend::title_contract::player_info;

PlayerInfoService::PlayerInfoService(std::string metadataEnvironment, std::string infoParameter,
                                     ICloudScriptTransport& transport)
    : metadataEnvironment_(std::move(metadataEnvironment)),
      infoParameter_(std::move(infoParameter)),
      transport_(transport) {}

// The reply handler is wrapped in WhileAlive because it writes to this service, which may be gone
// when the answer comes. onError goes to the transport as it is, since it needs nothing of the
// service.
void PlayerInfoService::Load(std::function<void()> onSuccess, ApiErrorCallback onError, RetryPolicy retry) {
    nlohmann::ordered_json parameter = nlohmann::ordered_json::object();
    parameter[info::kEnvironmentParameter] = metadataEnvironment_;
    parameter[info::kTitleParameter] = infoParameter_;
    parameter[info::kVersionParameter] = info::kVersion;
    transport_.Send(ApiMessage(info::kFunction, std::move(parameter)),
                    WhileAlive(*this,
                               [this, onSuccess, onError](const nlohmann::ordered_json& result) {
                                   // Decoding goes into a local, so a reply that fails halfway
                                   // leaves record_ untouched.
                                   PlayerInfoRecord record;
                                   try {
                                       // An array or a bare string is turned away here and takes
                                       // the same path as a field that cannot be read, through the
                                       // catch below.
                                       if (!result.is_object())
                                           throw platform::backend::RecordJsonError("/: expected an object");
                                       record = platform::backend::RecordJson::Read<PlayerInfoRecord>(result);
                                   } catch (const std::exception& error) {
                                       // The request itself went through and the content was at
                                       // fault, hence the OK status in the error.
                                       if (onError)
                                           onError(ApiError(kNotARecord + std::string(error.what()),
                                                            ApiError::kStatusOk));
                                       return;
                                   }
                                   // Stored before onSuccess runs, so the callback can already use
                                   // the getters.
                                   record_ = std::move(record);
                                   if (onSuccess) onSuccess();
                               }),
                    onError, std::move(retry));
}

std::string PlayerInfoService::WarningFor(std::string_view getter) {
    return "PlayerInfoService: " + std::string(getter) + " read before the player info loaded";
}

bool PlayerInfoService::loaded(std::string_view getter) const {
    if (!record_) platform::Debug::LogWarning(WarningFor(getter));
    return record_.has_value();
}

// The member pointer lets the text getters share one check and one fallback; the name serves only
// the warning.
std::string PlayerInfoService::text(std::string PlayerInfoRecord::*member, std::string_view getter) const {
    return loaded(getter) ? (*record_).*member : std::string();
}

std::string PlayerInfoService::TestName() const {
    return text(&PlayerInfoRecord::testName, "TestName");
}
std::string PlayerInfoService::TestGroup() const {
    return text(&PlayerInfoRecord::testGroup, "TestGroup");
}
std::string PlayerInfoService::MetadataFile() const {
    return text(&PlayerInfoRecord::metadataFile, "MetadataFile");
}
std::string PlayerInfoService::MetadataBase() const {
    return text(&PlayerInfoRecord::metadataBase, "MetadataBase");
}
std::string PlayerInfoService::AssetBaseUrl() const {
    return text(&PlayerInfoRecord::assetBaseUrl, "AssetBaseUrl");
}
std::string PlayerInfoService::ServerEnvName() const {
    return text(&PlayerInfoRecord::serverEnvName, "ServerEnvName");
}
std::string PlayerInfoService::CatalogVersion() const {
    return text(&PlayerInfoRecord::catalogVersion, "CatalogVersion");
}
std::string PlayerInfoService::StoreVersion() const {
    return text(&PlayerInfoRecord::storeVersion, "StoreVersion");
}

std::int32_t PlayerInfoService::SessionCount() const {
    if (!loaded("SessionCount")) return kNoCount;
    return record_->sessionCount;
}

std::int32_t PlayerInfoService::TotalCardsUnlocked() const {
    if (!loaded("TotalCardsUnlocked")) return kNoCount;
    return record_->totalCardsUnlocked;
}

// Null has two meanings: no record yet, which is logged, or a record without segment information,
// which is not.
const SegmentInfoRecord* PlayerInfoService::SegmentInfo() const {
    if (!loaded("SegmentInfo")) return nullptr;
    return record_->segmentInfo ? &*record_->segmentInfo : nullptr;
}

// Checks record_ directly, so reading it early logs nothing. The default stands in for missing
// external ids; an fbId that is present is returned as it is, even when empty.
std::string PlayerInfoService::FacebookId() const {
    if (!record_ || !record_->externalIds) return kDefaultFacebookId;
    return record_->externalIds->fbId;
}
