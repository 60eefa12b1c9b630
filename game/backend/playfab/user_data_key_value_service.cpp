/*
 * Writes, deletes and reads user data entries by key through PlayFabRequestManager. SetValue and
 * DeleteValue meet in update, while the four getters meet in readOne and readMany, where a
 * readOnly flag selects both the request and the event labels. Started and finished events are
 * broadcast around the requests, and a key absent from an answer has a label of its own. The
 * methods keep nothing between calls, so the callbacks capture what they need by value and never
 * the service.
 */
#include "game/backend/playfab/user_data_key_value_service.h"

#include <utility>

#include "game/backend/transport/backend_call_names.h"
#include "game/backend/transport/backend_events.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "platform/backend/title_contract.h"
#include "platform/core/utf_text.h"

namespace backend = platform::backend;

namespace {

// Every transport failure goes to the caller's policy as it stands; nothing is broadcast.
PlayFabRequestManager::GateRetryPolicy PolicyAdapter(RetryPolicy retry) {
    // An empty policy must stay empty: wrapped in the lambda it would look like a real one and
    // throw bad_function_call when used.
    if (!retry) return nullptr;
    // Only the error is translated; the policy's return value and the function that starts the
    // attempt again pass through unchanged.
    return [retry = std::move(retry)](const backend::BackendError& error, std::function<void()> again) {
        return retry(ApiError(error.ErrorMessage, error.HttpCode), std::move(again));
    };
}

// Keeps the HTTP code of the failure, whereas errors this service raises itself carry kStatusOk.
ApiError Refused(const backend::BackendError& error) {
    return ApiError(error.ErrorMessage, error.HttpCode);
}

// The labels are picked once before sending and copied into the callbacks, so an answer is
// announced under the same kind of data as its request.
struct ReadLabels {
    const char* read;
    const char* missing;
};

ReadLabels LabelsOf(bool readOnly) {
    return readOnly ? ReadLabels{BackendCallNames::kReadOnlyUserDataRead,
                                 BackendCallNames::kReadOnlyUserDataKeyMissing}
                    : ReadLabels{BackendCallNames::kUserDataRead, BackendCallNames::kUserDataKeyMissing};
}

void Read(bool readOnly, const backend::GetUserDataRequest& request,
          PlayFabRequestManager::ResultCallback<backend::GetUserDataResult> onSuccess,
          PlayFabRequestManager::ErrorCallback onError, PlayFabRequestManager::GateRetryPolicy retry) {
    if (readOnly) {
        PlayFabRequestManager::ReadOnlyUserDataRead(request, std::move(onSuccess), std::move(onError),
                                                    std::move(retry));
    } else {
        PlayFabRequestManager::UserDataRead(request, std::move(onSuccess), std::move(onError),
                                            std::move(retry));
    }
}

}  // namespace

// Returns null when the pair is acceptable, otherwise the first reason that applies, so the order
// decides: an overlong value under a reserved key is reported as kValueTooLong, and a short
// reserved key as kReservedPrefix. Lengths count UTF-16 units, not bytes: "é" is two bytes in
// UTF-8 but one unit, and a character outside the basic plane is four bytes but two units. Both
// key limits are inclusive.
const char* UserDataKeyValueService::RefusalOf(const std::string& key, const std::string& value) {
    if (platform::Utf16Length(value) > kMaxValueLength) return kValueTooLong;
    if (key.starts_with(backend::title_contract::kReservedKeyPrefix)) return kReservedPrefix;
    const std::size_t length = platform::Utf16Length(key);
    if (length < kMinKeyLength) return kKeyTooShort;
    if (length > kMaxKeyLength) return kKeyTooLong;
    return nullptr;
}

void UserDataKeyValueService::SetValue(const std::string& key, const std::string& value,
                                       std::function<void()> onSuccess, ApiErrorCallback onError,
                                       RetryPolicy retry) {
    // A refused pair reaches onError before SetValue returns, and no event is broadcast because no
    // request was started.
    if (const char* refusal = RefusalOf(key, value)) {
        if (onError) onError(ApiError(refusal, ApiError::kStatusOk));
        return;
    }
    backend::UpdateUserDataRequest request;
    request.Data[key] = value;
    update(std::move(request), std::move(onSuccess), std::move(onError), std::move(retry));
}

void UserDataKeyValueService::DeleteValue(const std::string& key, std::function<void()> onSuccess,
                                          ApiErrorCallback onError, RetryPolicy retry) {
    backend::UpdateUserDataRequest request;
    // The key isn't put through RefusalOf, so the decision about it is left to the backend.
    request.KeysToRemove.push_back(key);
    update(std::move(request), std::move(onSuccess), std::move(onError), std::move(retry));
}

void UserDataKeyValueService::update(backend::UpdateUserDataRequest request, std::function<void()> onSuccess,
                                     ApiErrorCallback onError, RetryPolicy retry) {
    // Broadcast before the request, so that started still precedes finished if the request is
    // refused at once.
    BackendEvents::BroadcastRequestStarted(BackendCallNames::kUserDataUpdate);
    PlayFabRequestManager::UserDataUpdate(
        request,
        [onSuccess](const backend::EmptyResult&) {
            // Finished goes out before the caller's callback, so a request started inside that
            // callback is announced after this one has ended.
            BackendEvents::BroadcastRequestFinished(BackendCallNames::kUserDataUpdate);
            if (onSuccess) onSuccess();
        },
        // A call refused before it left the client.
        [onError](const backend::BackendError& error) {
            BackendEvents::BroadcastRequestFinished(BackendCallNames::kUserDataUpdate);
            if (onError) onError(Refused(error));
        },
        PolicyAdapter(std::move(retry)));
}

void UserDataKeyValueService::GetValue(const std::string& key, ValueCallback onSuccess,
                                       ApiErrorCallback onError, RetryPolicy retry) {
    readOne(false, key, std::move(onSuccess), std::move(onError), std::move(retry));
}

void UserDataKeyValueService::GetReadOnlyValue(const std::string& key, ValueCallback onSuccess,
                                               ApiErrorCallback onError, RetryPolicy retry) {
    readOne(true, key, std::move(onSuccess), std::move(onError), std::move(retry));
}

void UserDataKeyValueService::GetValues(const std::vector<std::string>& keys, KeyValueCallback onValue,
                                        KeyErrorCallback onKeyError, RetryPolicy retry,
                                        std::function<void()> onDone) {
    readMany(false, keys, std::move(onValue), std::move(onKeyError), std::move(retry), std::move(onDone));
}

void UserDataKeyValueService::GetReadOnlyValues(const std::vector<std::string>& keys,
                                                KeyValueCallback onValue, KeyErrorCallback onKeyError,
                                                RetryPolicy retry, std::function<void()> onDone) {
    readMany(true, keys, std::move(onValue), std::move(onKeyError), std::move(retry), std::move(onDone));
}

void UserDataKeyValueService::readOne(bool readOnly, const std::string& key, ValueCallback onSuccess,
                                      ApiErrorCallback onError, RetryPolicy retry) {
    const ReadLabels labels = LabelsOf(readOnly);
    BackendEvents::BroadcastRequestStarted(labels.read);
    Read(
        readOnly, backend::GetUserDataRequest{{key}},
        [labels, key, onSuccess, onError](const backend::GetUserDataResult& result) {
            // The key was captured by value, as the caller's string may be gone when the answer
            // arrives.
            const auto found = result.Data.find(key);
            if (found == result.Data.end()) {
                BackendEvents::BroadcastRequestFinished(labels.missing);
                // The request itself succeeded, hence kStatusOk; the caller learns the key from
                // the message, while readMany passes it as an argument.
                if (onError) onError(ApiError(kMissingKeyPrefix + key, ApiError::kStatusOk));
                return;
            }
            BackendEvents::BroadcastRequestFinished(labels.read);
            if (onSuccess) onSuccess(found->second.Value);
        },
        [labels, onError](const backend::BackendError& error) {
            BackendEvents::BroadcastRequestFinished(labels.read);
            if (onError) onError(Refused(error));
        },
        PolicyAdapter(std::move(retry)));
}

// Reports key by key in the caller's order, from one request. For keys a, b and c with b absent
// the order is: finished event, value a, missing event, error b, value c, onDone.
void UserDataKeyValueService::readMany(bool readOnly, const std::vector<std::string>& keys,
                                       KeyValueCallback onValue, KeyErrorCallback onKeyError,
                                       RetryPolicy retry, std::function<void()> onDone) {
    const ReadLabels labels = LabelsOf(readOnly);
    BackendEvents::BroadcastRequestStarted(labels.read);
    Read(
        readOnly, backend::GetUserDataRequest{keys},
        [labels, keys, onValue, onKeyError, onDone](const backend::GetUserDataResult& result) {
            BackendEvents::BroadcastRequestFinished(labels.read);
            // Walks the requested keys, not the returned entries, so a key listed twice is
            // reported twice and an entry nobody asked for is ignored.
            for (const std::string& key : keys) {
                const auto found = result.Data.find(key);
                if (found != result.Data.end()) {
                    if (onValue) onValue(key, found->second.Value);
                    continue;
                }
                BackendEvents::BroadcastRequestFinished(labels.missing);
                if (onKeyError) onKeyError(key, ApiError(kKeyNotInAnswer, ApiError::kStatusOk));
            }
            // Runs after the last key even if every key was missing, and also for an empty key
            // list; it signals the end of the read, not that values were found.
            if (onDone) onDone();
        },
        // Refused before sending: every key hears why; the read did not happen, so no completion.
        [labels, keys, onKeyError](const backend::BackendError& error) {
            // One finished event covers the request, however many keys then receive the same
            // error.
            BackendEvents::BroadcastRequestFinished(labels.read);
            for (const std::string& key : keys) {
                if (onKeyError) onKeyError(key, Refused(error));
            }
        },
        PolicyAdapter(std::move(retry)));
}
