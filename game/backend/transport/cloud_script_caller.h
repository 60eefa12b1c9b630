#pragma once
// Sends named cloud-script calls: builds the kit's request, announces the request, passes it through
// the request manager's cloud-script gate, and on the answer announces its end and hands the caller the
// function's result or an ApiError. Send<T> also unpacks the reply envelope: the update part goes to the
// update handler, the payload to the caller.
#include <any>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/backend/transport/api_envelope.h"
#include "game/data/api_error.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/data/i_player_update_handler.h"
#include "game/framework/service_locator.h"

class CloudScriptCaller : public ICloudScriptTransport, public Service {
public:
    static constexpr const char* kNotAMessage = "CloudScriptCaller: the message is not an ApiMessage";
    static constexpr const char* kNotAnEnvelope =
        "CloudScriptCaller: the reply is not a readable envelope of ";
    static constexpr const char* kNotJson = "CloudScriptCaller: the result is not JSON of ";

    std::int32_t get_Revision() const { return revision_; }
    void set_Revision(std::int32_t revision) { revision_ = revision; }
    IPlayerUpdateHandler* get_UpdateHandler() const { return updateHandler_; }
    void set_UpdateHandler(IPlayerUpdateHandler* handler) { updateHandler_ = handler; }

    void Send(const std::any& message, ResultCallback onSuccess, ApiErrorCallback onError,
              RetryPolicy retry) override;

    // The payload typed T (null when the function returned null or the reply has no payload). A reply
    // that is no envelope of T reaches the error callback with code 200.
    template <class T>
    void Send(const std::any& message, std::function<void(const T*)> onSuccess, ApiErrorCallback onError,
              RetryPolicy retry) {
        std::string function;
        if (const auto* m = std::any_cast<ApiMessage>(&message)) function = m->get_FunctionName();
        Send(
            message,
            [this, onSuccess, onError, function](const nlohmann::ordered_json& result) {
                if (result.is_null()) {
                    if (onSuccess) onSuccess(nullptr);
                    return;
                }
                std::optional<ApiEnvelope<T>> envelope;
                try {
                    envelope = ApiEnvelope<T>::FromJson(result);
                } catch (const std::exception&) {
                    if (onError) onError(ApiError(kNotAnEnvelope + function, ApiError::kStatusOk));
                    return;
                }
                if (updateHandler_) {
                    updateHandler_->ApplyUpdate(envelope->get_Update() ? &*envelope->get_Update() : nullptr);
                }
                if (onSuccess) onSuccess(envelope->get_Data() ? &*envelope->get_Data() : nullptr);
            },
            onError, std::move(retry));
    }

private:
    std::int32_t revision_ = 0;
    IPlayerUpdateHandler* updateHandler_ = nullptr;
};
