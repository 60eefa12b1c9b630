#pragma once
// The one transport of named cloud-script calls. The message is any object: anything but an ApiMessage
// (or nothing) is refused through the error callback.
#include <any>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/data/api_error.h"

class ICloudScriptTransport {
public:
    using ResultCallback = std::function<void(const nlohmann::ordered_json& result)>;

    virtual ~ICloudScriptTransport() = default;
    virtual void Send(const std::any& message, ResultCallback onSuccess, ApiErrorCallback onError,
                      RetryPolicy retry) = 0;
};
