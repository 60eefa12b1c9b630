#pragma once
// Small texts kept for the player on the server: its own data, which it writes, and the read-only data
// only the server's functions write. Every callback must be given and runs on the main thread; transport
// failures reach only the retry policy.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/api_error.h"
#include "game/framework/service_locator.h"

class IKeyValueService : public virtual Service {
public:
    // The stored text; a reply may carry none for a key.
    using ValueCallback = std::function<void(const std::optional<std::string>& value)>;
    using KeyValueCallback =
        std::function<void(const std::string& key, const std::optional<std::string>& value)>;
    using KeyErrorCallback = std::function<void(const std::string& key, const ApiError& error)>;

    virtual void SetValue(const std::string& key, const std::string& value, std::function<void()> onSuccess,
                          ApiErrorCallback onError, RetryPolicy retry) = 0;
    virtual void DeleteValue(const std::string& key, std::function<void()> onSuccess,
                             ApiErrorCallback onError, RetryPolicy retry) = 0;
    virtual void GetValue(const std::string& key, ValueCallback onSuccess, ApiErrorCallback onError,
                          RetryPolicy retry) = 0;
    virtual void GetReadOnlyValue(const std::string& key, ValueCallback onSuccess, ApiErrorCallback onError,
                                  RetryPolicy retry) = 0;
    // Each key in order: its value, or a key error when the answer lacks it; then onDone.
    virtual void GetValues(const std::vector<std::string>& keys, KeyValueCallback onValue,
                           KeyErrorCallback onKeyError, RetryPolicy retry, std::function<void()> onDone) = 0;
    virtual void GetReadOnlyValues(const std::vector<std::string>& keys, KeyValueCallback onValue,
                                   KeyErrorCallback onKeyError, RetryPolicy retry,
                                   std::function<void()> onDone) = 0;
};
