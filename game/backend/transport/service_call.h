#pragma once
// How the services call a wrapper gate: request-started, then the gate with a success adapter
// (request-finished, then the caller's success), an error adapter (a call refused before it left the
// client: request-finished, then the caller's error with code 200) and a retry-policy adapter in one of
// three variants:
//   Plain           the caller's policy gets ApiError(message, code) and the retry action;
//   BadRequestRule  a 400 skips the policy: request-finished, the caller's error, false;
//   BusyFlag        clears the caller's busy flag first, then as Plain.
// A caller without a policy gets request-finished with the failure suffix and its error callback.
#include <functional>
#include <string>
#include <utility>

#include "game/data/api_error.h"
#include "game/backend/transport/backend_events.h"
#include "game/backend/transport/playfab_request_manager.h"

class ServiceCall {
public:
    enum class Variant { Plain, BadRequestRule, BusyFlag };

    // The gate with its request bound: (success, error, retry policy).
    template <class Res>
    using BoundGate =
        std::function<void(PlayFabRequestManager::ResultCallback<Res>, PlayFabRequestManager::ErrorCallback,
                           PlayFabRequestManager::GateRetryPolicy)>;

    template <class Res>
    static void Run(const std::string& callName, Variant variant, const BoundGate<Res>& gate,
                    std::function<void(const Res&)> onSuccess, ApiErrorCallback onError, RetryPolicy retry,
                    std::function<void()> clearBusy = {}) {
        BackendEvents::BroadcastRequestStarted(callName);
        gate(
            [callName, onSuccess](const Res& result) {
                BackendEvents::BroadcastRequestFinished(callName);
                if (onSuccess) onSuccess(result);
            },
            [callName, onError](const platform::backend::BackendError& error) {
                BackendEvents::BroadcastRequestFinished(callName);
                if (onError) onError(ApiError(error.ErrorMessage, error.HttpCode));
            },
            [callName, variant, onError, retry, clearBusy](const platform::backend::BackendError& error,
                                                           std::function<void()> again) {
                const ApiError apiError(error.ErrorMessage, error.HttpCode);
                if (variant == Variant::BusyFlag && clearBusy) clearBusy();
                if (variant == Variant::BadRequestRule && apiError.IsBadRequest()) {
                    BackendEvents::BroadcastRequestFinished(callName);
                    if (onError) onError(apiError);
                    return false;
                }
                if (!retry) {
                    BackendEvents::BroadcastRequestFinished(callName + BackendEvents::kFailedSuffix);
                    if (onError) onError(apiError);
                    return false;
                }
                return retry(apiError, std::move(again));
            });
    }
};
