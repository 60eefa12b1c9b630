#include "game/services/fighter_auto_service.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/backend/transport/api_envelope.h"
#include "game/backend/transport/http_method.h"
#include "game/backend/transport/web_request_client.h"
#include "game/data/app_settings.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/services/text_bytes.h"
#include "platform/core/md5.h"

namespace {

using Reply = ApiEnvelope<nlohmann::ordered_json>;

std::string DigestText(const std::vector<std::uint8_t>& bytes) {
    const platform::Md5::Digest digest =
        platform::Md5::Of(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return TextBytes::GetString(std::vector<std::uint8_t>(digest.begin(), digest.end()));
}

}  // namespace

FighterAutoService* FighterAutoService::get_Instance() {
    return ServiceLocator::Find<FighterAutoService>();
}

std::string FighterAutoService::PackRecordText(const nlohmann::ordered_json& record) {
    // ASCII only, so that the byte packing loses nothing.
    const std::vector<std::uint8_t> bytes = TextBytes::GetBytes(record.dump(-1, ' ', true));
    nlohmann::ordered_json envelope = nlohmann::ordered_json::object();
    envelope[kDigestMember] = DigestText(bytes);
    envelope[kDataMember] = TextBytes::ToBase64(TextBytes::Compress(bytes));
    return envelope.dump(-1, ' ', true);
}

nlohmann::ordered_json FighterAutoService::UnpackRecordText(std::string_view text) {
    const nlohmann::ordered_json envelope = nlohmann::ordered_json::parse(text);
    const std::vector<std::uint8_t> bytes =
        TextBytes::Decompress(TextBytes::FromBase64(envelope.at(kDataMember).get<std::string>()));
    if (DigestText(bytes) != envelope.at(kDigestMember).get<std::string>())
        throw std::runtime_error("FighterAutoService: the record does not match its digest");
    return nlohmann::ordered_json::parse(TextBytes::GetString(bytes));
}

PrefsValue<std::string>& FighterAutoService::GetStoreEntry(const std::string& key) {
    auto it = store_.find(key);
    if (it == store_.end())
        it = store_.emplace(key, std::make_unique<PrefsValue<std::string>>(kStorePrefix + key, std::string()))
                 .first;
    return *it->second;
}

void FighterAutoService::Save(const std::string& key, const AutoPlayRecord& record) {
    GetStoreEntry(key).set_Value(PackRecordText(record.ToJson()));
}

std::optional<platform::Coroutine> FighterAutoService::Upload(AutoPlayRecord& record,
                                                              const OwnedUnitModel& fighter,
                                                              Callback onSuccess, Callback onFailure) {
    const std::string text = PackRecordText(record.ToJson());
    GetStoreEntry(fighter.FormatKeyAndRarity()).set_Value(text);
    const std::size_t size = 2 * text.size();
    if (size > kMaxUploadBytes) {
        const float ratio =
            std::clamp(static_cast<float>(kMaxUploadBytes) / static_cast<float>(size), 0.0f, 1.0f);
        DebugLog::Log(std::string(kTooLargeFormat), record.GetRecordKey(), fighter.get_CatalogItemId(), 976,
                      size, ratio);
        record.TrimClips(ratio);
        if (onFailure) onFailure();
        return std::nullopt;
    }
    WebRequestClient* client = ServiceLocator::Find<WebRequestClient>();
    AppSettings* settings = ServiceLocator::Find<AppSettings>();
    if (!client || !settings) {
        DebugLog::LogError(client ? kNoSettings : kNoClient);
        if (onFailure) onFailure();
        return std::nullopt;
    }
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body[kItemKey] = fighter.get_CatalogItemId();
    body[kRecordKey] = text;
    body[kVersionKey] = AppSettings::GetConstantC();
    return client->Send<Reply>(
        HttpMethod::POST, kUploadPath, {}, body,
        [onFailure](const WebRequestClient::RetryAction&) {
            if (onFailure) onFailure();
        },
        [onSuccess](const WebResponse<Reply>&) {
            if (onSuccess) onSuccess();
        },
        [onFailure](const WebResponse<>& response) {
            DebugLog::LogError(std::string(kHttpErrorFormat), response.ResponseCode);
            if (onFailure) onFailure();
        },
        true);
}
