/*
 * Packs auto-play records into envelope text, keeps that text in the preferences store and posts
 * it to the server. Upload stores the text first, then turns away oversized text or a missing
 * service, and otherwise sends the request. UploadAll works through its list one record at a time:
 * the success or failure callback of one upload starts the next, so a failed upload does not hold
 * up the records after it.
 */
#include "game/services/fighter_auto_service.h"

#include <algorithm>
#include <utility>

#include "game/backend/transport/api_envelope.h"
#include "game/backend/transport/http_method.h"
#include "game/backend/transport/web_request_client.h"
#include "game/data/app_settings.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/services/auto_record_envelope.h"

namespace {

using Reply = ApiEnvelope<nlohmann::ordered_json>;

}  // namespace

FighterAutoService* FighterAutoService::get_Instance() {
    return ServiceLocator::Find<FighterAutoService>();
}

std::string FighterAutoService::PackRecordText(const nlohmann::ordered_json& record) {
    // ASCII only, so that the record's UTF-8 bytes and its ASCII bytes are the same.
    return AutoRecordEnvelope::Wrap(record.dump(-1, ' ', true));
}

nlohmann::ordered_json FighterAutoService::UnpackRecordText(std::string_view text) {
    // Uses Open rather than Unwrap, so damaged text reaches the caller as an exception instead of
    // an empty result.
    return nlohmann::ordered_json::parse(AutoRecordEnvelope::Open(text));
}

PrefsValue<std::string>& FighterAutoService::GetStoreEntry(const std::string& key) {
    auto it = store_.find(key);
    // Created on first use. The value sits behind a unique_ptr, so the returned reference stays
    // good however the map rearranges its entries.
    if (it == store_.end())
        it = store_.emplace(key, std::make_unique<PrefsValue<std::string>>(kStorePrefix + key, std::string()))
                 .first;
    return *it->second;
}

void FighterAutoService::Save(const std::string& key, const AutoPlayRecord& record) {
    GetStoreEntry(key).set_Value(PackRecordText(record.ToJson()));
}

// A returned coroutine means a request was started; an empty result means onFailure, if set, has
// already run inside this call. The record is taken by non-const reference because an oversized
// one is trimmed in place.
std::optional<platform::Coroutine> FighterAutoService::Upload(AutoPlayRecord& record,
                                                              const OwnedUnitModel& fighter,
                                                              Callback onSuccess, Callback onFailure) {
    const std::string text = PackRecordText(record.ToJson());
    // Stored before the checks below, so a record that is too large or cannot be sent is still in
    // the store.
    GetStoreEntry(fighter.FormatKeyAndRarity()).set_Value(text);
    // Counts two bytes per character of the ASCII text: 1000 characters count as 2000.
    const std::size_t size = 2 * text.size();
    if (size > kMaxUploadBytes) {
        // The share of the counted size that fits: twice the limit gives 0.5, four times gives
        // 0.25.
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
        // A lost connection asks the player to send again; the caller hears of it only when the
        // policy declines.
        [onFailure](const WebRequestClient::RetryAction& retry) {
            if (!ErrorPolicy()(ApiError(kServerErrorText, ApiError::kStatusOk), retry) && onFailure)
                onFailure();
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

void FighterAutoService::UploadAll(Records records, Fighters fighters, Callback done) {
    // The callbacks outlive this call and each step needs the same two lists, hence the shared
    // ownership.
    UploadNext(std::make_shared<Records>(std::move(records)),
               std::make_shared<const Fighters>(std::move(fighters)), std::move(done));
}

void FighterAutoService::UploadNext(std::shared_ptr<Records> records,
                                    std::shared_ptr<const Fighters> fighters, Callback done) {
    if (records->empty()) {
        if (done) done();
        return;
    }
    // Held and taken off the list before uploading, because Upload can report failure at once and
    // so re-enter UploadNext on this same list. Left in place, the record would be picked again.
    const std::shared_ptr<AutoPlayRecord> record = records->front();
    records->erase(records->begin());
    const FighterMatch match = SameFighter(*record);
    // Null fighters are skipped, and the first one with the record's fighter id wins.
    const auto fighter = std::find_if(fighters->begin(), fighters->end(), [&match](const auto& candidate) {
        return candidate && match(*candidate);
    });
    if (fighter == fighters->end()) {
        DebugLog::Log(std::string(kNoFighterFormat), record->GetRecordKey());
        return;
    }
    // The request may finish after this service is destroyed; the Ref then tests false and the
    // step does nothing, where a raw pointer would dangle.
    const platform::Ref<FighterAutoService> self(this);
    const Callback step = [self, records, fighters, done] {
        if (self) self->UploadNext(records, fighters, done);
    };
    // Both outcomes run the same step and differ only in the line logged: if the second of three
    // uploads fails, the third is still tried.
    Upload(*record, **fighter, Notice(kUploadedLog, step), Notice(kUploadFailedLog, step));
}

const RetryPolicy& FighterAutoService::ErrorPolicy() {
    // Built on the first call and shared by later uploads.
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy(kServerErrorText);
    return policy;
}

FighterAutoService::Callback FighterAutoService::Notice(const char* line, Callback next) {
    return [line, next = std::move(next)] {
        DebugLog::Log(line);
        if (next) next();
    };
}

FighterAutoService::FighterMatch FighterAutoService::SameFighter(const AutoPlayRecord& record) {
    // Captures the id by value, so the matcher does not depend on the record staying alive.
    return [fighterId = record.GetRecordFighterId()](const OwnedUnitModel& fighter) {
        return fighter.get_FighterId() == fighterId;
    };
}
