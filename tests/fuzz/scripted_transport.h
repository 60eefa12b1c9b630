#pragma once
// A cloud-script transport that answers at once from a table of function name -> result text. A text
// that is no JSON fails as the caller does, through the error callback; an unknown function answers {}.
#include <any>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/transport/api_message.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/framework/service_locator.h"

class ScriptedTransport : public ICloudScriptTransport, public Service {
public:
    void Send(const std::any& message, ResultCallback onSuccess, ApiErrorCallback onError,
              RetryPolicy) override {
        const auto* call = std::any_cast<ApiMessage>(&message);
        if (!call) {
            if (onError) onError(ApiError("not a message", ApiError::kStatusOk));
            return;
        }
        sent.push_back(*call);
        const auto it = answers.find(call->get_FunctionName());
        const nlohmann::ordered_json result = it == answers.end()
                                                  ? nlohmann::ordered_json::object()
                                                  : nlohmann::ordered_json::parse(it->second, nullptr, false);
        if (result.is_discarded()) {
            if (onError) onError(ApiError("not JSON", ApiError::kStatusOk));
            return;
        }
        if (onSuccess) onSuccess(result);
    }

    std::map<std::string, std::string> answers;
    std::vector<ApiMessage> sent;
};
