#pragma once
// The key-value service over the player's server data: a write or delete of one key, and reads of one
// or several keys from the player's own data or from its read-only data. Writes are checked before
// anything is sent; the service keeps no state.
#include <cstddef>

#include "game/backend/playfab/i_key_value_service.h"
#include "platform/backend/backend_records.h"

class UserDataKeyValueService : public IKeyValueService {
public:
    static constexpr std::size_t kMaxValueLength = 16384;
    static constexpr std::size_t kMinKeyLength = 4;
    static constexpr std::size_t kMaxKeyLength = 16;
    static constexpr const char* kValueTooLong = "UserData: a value has at most 16384 characters";
    static constexpr const char* kReservedPrefix =
        "UserData: keys with the reserved prefix belong to the server";
    static constexpr const char* kKeyTooShort = "UserData: a key has at least 4 characters";
    static constexpr const char* kKeyTooLong = "UserData: a key has at most 16 characters";
    static constexpr const char* kMissingKeyPrefix = "UserData: no value stored under ";
    static constexpr const char* kKeyNotInAnswer = "UserData: the answer holds no value for this key";

    // The refusal of a write, in the order the rules apply; none when it may be sent.
    static const char* RefusalOf(const std::string& key, const std::string& value);

    void SetValue(const std::string& key, const std::string& value, std::function<void()> onSuccess,
                  ApiErrorCallback onError, RetryPolicy retry) override;
    void DeleteValue(const std::string& key, std::function<void()> onSuccess, ApiErrorCallback onError,
                     RetryPolicy retry) override;
    void GetValue(const std::string& key, ValueCallback onSuccess, ApiErrorCallback onError,
                  RetryPolicy retry) override;
    void GetReadOnlyValue(const std::string& key, ValueCallback onSuccess, ApiErrorCallback onError,
                          RetryPolicy retry) override;
    void GetValues(const std::vector<std::string>& keys, KeyValueCallback onValue,
                   KeyErrorCallback onKeyError, RetryPolicy retry, std::function<void()> onDone) override;
    void GetReadOnlyValues(const std::vector<std::string>& keys, KeyValueCallback onValue,
                           KeyErrorCallback onKeyError, RetryPolicy retry,
                           std::function<void()> onDone) override;

private:
    void update(platform::backend::UpdateUserDataRequest request, std::function<void()> onSuccess,
                ApiErrorCallback onError, RetryPolicy retry);
    void readOne(bool readOnly, const std::string& key, ValueCallback onSuccess, ApiErrorCallback onError,
                 RetryPolicy retry);
    void readMany(bool readOnly, const std::vector<std::string>& keys, KeyValueCallback onValue,
                  KeyErrorCallback onKeyError, RetryPolicy retry, std::function<void()> onDone);
};
