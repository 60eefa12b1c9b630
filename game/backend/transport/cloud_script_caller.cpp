/*
 * Turns an ApiMessage into a cloud-script request, announces its start and hands it to
 * PlayFabRequestManager with three completions: one for an answer, one for a refusal before
 * sending and an adapter for transport errors. The message is checked before the start event, so
 * an invalid one raises no event. The completions capture copies and not this object, so they can
 * run after Send has returned.
 */
#include "game/backend/transport/cloud_script_caller.h"

#include "game/backend/transport/api_message.h"
#include "game/backend/transport/backend_events.h"
#include "game/data/bounded_json.h"
#include "game/backend/transport/playfab_request_manager.h"

void CloudScriptCaller::Send(const std::any& message, ResultCallback onSuccess, ApiErrorCallback onError,
                             RetryPolicy retry) {
    // The pointer form of any_cast yields null for an empty any or another type instead of
    // throwing.
    const auto* call = std::any_cast<ApiMessage>(&message);
    if (!call) {
        if (onError) onError(ApiError(kNotAMessage, ApiError::kStatusOk));
        return;
    }
    platform::backend::ExecuteCloudScriptRequest request;
    request.FunctionName = call->get_FunctionName();
    if (!call->get_Parameter().is_null()) request.FunctionParameter = call->get_Parameter().dump();
    request.GeneratePlayStreamEvent = true;
    if (revision_ >= 1) {
        request.RevisionSelection = platform::backend::ExecuteCloudScriptRequest::Revision::Specific;
        request.SpecificRevision = revision_;
    }
    const std::string function = request.FunctionName;
    BackendEvents::BroadcastRequestStarted(function);

    auto onResult = [function, onSuccess,
                     onError](const platform::backend::ExecuteCloudScriptResult& result) {
        BackendEvents::BroadcastRequestFinished(function);
        // Here the call was answered but the script failed, so the error pairs the OK status with
        // the script's stack trace.
        if (result.Error) {
            if (onError) onError(ApiError(result.Error->StackTrace, ApiError::kStatusOk));
            return;
        }
        // Stays null when the function returned nothing, and onSuccess then receives that null.
        nlohmann::ordered_json value;
        if (result.FunctionResult) {
            try {
                value = BoundedJson::Parse(*result.FunctionResult);
            } catch (const std::exception&) {
                if (onError) onError(ApiError(kNotJson + function, ApiError::kStatusOk));
                return;
            }
        }
        if (onSuccess) onSuccess(value);
    };
    // Reached only for a call refused before it left the client: transport errors go to the adapter.
    auto onRefused = [function, onError](const platform::backend::BackendError& error) {
        BackendEvents::BroadcastRequestFinished(function);
        if (onError) onError(ApiError(error.ErrorMessage, error.HttpCode));
    };
    auto adapter = [function, onError, retry](const platform::backend::BackendError& error,
                                              std::function<void()> again) {
        if (!retry) {
            // Without a policy the caller still hears of the failure, and the request indicator drops.
            BackendEvents::BroadcastRequestFinished(function + BackendEvents::kFailedSuffix);
            if (onError) onError(ApiError(error.ErrorMessage, error.HttpCode));
            return false;
        }
        // Running the second argument queues the call again in the manager without passing through
        // Send, so no second start event is raised.
        return retry(ApiError(error.ErrorMessage, error.HttpCode), std::move(again));
    };
    PlayFabRequestManager::ExecuteCloudScript(request, onResult, onRefused, adapter, {});
}
