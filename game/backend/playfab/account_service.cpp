/*
 * Sends the account requests through ServiceCall::Run, giving it a lambda that starts the gate and
 * a handler for the result. Both logins share one template and end in OnLoggedIn, which fills the
 * player id, ticket and Facebook state that the getters and GetDisplayName read later. Result
 * handlers that touch members are wrapped in WhileAlive, while the caller's error callback and
 * retry policy are passed on as they are. Input refused locally is reported through the error
 * callback before the method returns, and no request is made.
 */
#include "game/backend/playfab/account_service.h"

#include <utility>

#include "game/backend/transport/backend_call_names.h"
#include "game/backend/transport/service_call.h"
#include "game/framework/life_guard.h"
#include "platform/core/debug.h"
#include "platform/core/utf_text.h"

namespace backend = platform::backend;

AccountService::AccountService(std::optional<std::string> titleId) : titleId_(std::move(titleId)) {}

// Throws before the first login instead of returning an empty id. The reference is to the member
// itself, so a later login changes the text behind it; copy the id to keep the old one.
const std::string& AccountService::PlayFabId() const {
    if (!playFabId_) throw AccountStateError(kNoPlayerId);
    return *playFabId_;
}

const std::string& AccountService::LoginTicket() const {
    if (!loginTicket_) throw AccountStateError(kNoLoginTicket);
    return *loginTicket_;
}

// Null means that the last login brought no Facebook record, not that the account is unlinked: a
// Facebook login without account info gives null here while IsFacebookLinked is true.
std::optional<std::string> AccountService::FacebookId() const {
    if (!facebookInfo_) return std::nullopt;
    return facebookInfo_->FacebookId;
}

void AccountService::OnLoggedIn(const backend::LoginResult& result, bool viaFacebook) {
    // Each login overwrites all four values, so nothing of an earlier player is left behind.
    playFabId_ = result.PlayFabId;
    // A result without the account info asked for counts as an account without a Facebook record.
    facebookInfo_ = result.AccountInfo ? result.AccountInfo->FacebookInfo : std::nullopt;
    // The record decides for a custom-id login: with one the flag becomes true, without one false,
    // even if an earlier link had set it.
    isFacebookLinked_ = viaFacebook || facebookInfo_.has_value();
    platform::Debug::Log(kLoggedInFormat + result.PlayFabId);
    loginTicket_ = result.SessionTicket;
}

// The gate is passed as a function pointer, so one body serves both logins. The lambda holds its
// own copy of the request, because the original is a temporary of the calling method and is gone
// once that returns, while the answer or another attempt may come later.
template <class Request>
void AccountService::Login(const char* callName, bool viaFacebook, const Request& request,
                           void (*gate)(const Request&,
                                        PlayFabRequestManager::ResultCallback<backend::LoginResult>,
                                        PlayFabRequestManager::ErrorCallback,
                                        PlayFabRequestManager::GateRetryPolicy, std::any),
                           LoginCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) {
    // The Facebook login answers a refused token (400) through the error callback: the caller falls back.
    ServiceCall::Run<backend::LoginResult>(
        callName, viaFacebook ? ServiceCall::Variant::BadRequestRule : ServiceCall::Variant::Plain,
        [request, gate](auto ok, auto error, auto policy) {
            // The empty braces fill the gate's last parameter with an empty std::any.
            gate(request, std::move(ok), std::move(error), std::move(policy), {});
        },
        WhileAlive(*this,
                   [this, onSuccess, viaFacebook](const backend::LoginResult& result) {
                       // The state is stored before the callback runs, so the callback can already
                       // read PlayFabId and LoginTicket without an exception.
                       OnLoggedIn(result, viaFacebook);
                       if (onSuccess) onSuccess(result.NewlyCreated);
                   }),
        std::move(onError), std::move(retry));
}

void AccountService::LoginWithCustomId(const std::string& customId, LoginCallback onSuccess,
                                       ApiErrorCallback onError, RetryPolicy retry) {
    // This check also guards the dereference of titleId_ below. The refusal goes to onError
    // directly, so the retry policy is never asked.
    if (!titleId_) {
        if (onError) onError(ApiError(kNoTitleId, ApiError::kStatusOk));
        return;
    }
    // The request is filled by position, so the values must keep the order of the record's fields.
    // The first flag is true here and false in the Facebook login.
    Login(BackendCallNames::kCustomIdLogin, false,
          backend::LoginWithCustomIdRequest{*titleId_, customId, true, true},
          &PlayFabRequestManager::CustomIdLogin, std::move(onSuccess), std::move(onError), std::move(retry));
}

void AccountService::LoginWithFacebook(const std::string& accessToken, LoginCallback onSuccess,
                                       ApiErrorCallback onError, RetryPolicy retry) {
    // This refusal arrives through the same callback as a refused token, so a caller that falls
    // back to another login on error does so here too.
    if (!titleId_) {
        if (onError) onError(ApiError(kNoTitleId, ApiError::kStatusOk));
        return;
    }
    Login(BackendCallNames::kFacebookLogin, true,
          backend::LoginWithFacebookRequest{*titleId_, accessToken, false, true},
          &PlayFabRequestManager::FacebookLogin, std::move(onSuccess), std::move(onError), std::move(retry));
}

void AccountService::LinkFacebook(const std::string& accessToken, std::function<void()> onSuccess,
                                  ApiErrorCallback onError, RetryPolicy retry, bool forceLink) {
    // A named copy of the token and the force flag, captured by value below so that the request
    // does not depend on the caller's string.
    const backend::LinkFacebookAccountRequest request{accessToken, forceLink};
    ServiceCall::Run<backend::EmptyResult>(
        BackendCallNames::kFacebookLink, ServiceCall::Variant::BadRequestRule,
        [request](auto ok, auto error, auto policy) {
            PlayFabRequestManager::FacebookLink(request, std::move(ok), std::move(error), std::move(policy));
        },
        WhileAlive(*this,
                   [this, onSuccess](const backend::EmptyResult&) {
                       // Only the flag changes; the Facebook record stays as the last login left
                       // it.
                       isFacebookLinked_ = true;
                       if (onSuccess) onSuccess();
                   }),
        std::move(onError), std::move(retry));
}

void AccountService::UnlinkFacebook(std::function<void()> onSuccess, ApiErrorCallback onError,
                                    RetryPolicy retry) {
    ServiceCall::Run<backend::EmptyResult>(
        BackendCallNames::kFacebookUnlink, ServiceCall::Variant::BadRequestRule,
        [](auto ok, auto error, auto policy) {
            PlayFabRequestManager::FacebookUnlink({}, std::move(ok), std::move(error), std::move(policy));
        },
        WhileAlive(*this,
                   [this, onSuccess](const backend::EmptyResult&) {
                       // As with linking, only the flag follows the backend's answer; on an error
                       // it keeps its old value.
                       isFacebookLinked_ = false;
                       if (onSuccess) onSuccess();
                   }),
        std::move(onError), std::move(retry));
}

void AccountService::GetDisplayName(NameCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) {
    backend::GetPlayerCombinedInfoRequest request;
    // The name is read from the account info of the result, so the request has to ask for it.
    request.GetUserAccountInfo = true;
    ServiceCall::Run<backend::GetPlayerCombinedInfoResult>(
        BackendCallNames::kDisplayNameRead, ServiceCall::Variant::Plain,
        [request](auto ok, auto error, auto policy) {
            PlayFabRequestManager::PlayerInfoRead(request, std::move(ok), std::move(error),
                                                  std::move(policy));
        },
        WhileAlive(*this,
                   [this, onSuccess](const backend::GetPlayerCombinedInfoResult& result) {
                       // Without account info the name counts as empty.
                       std::optional<std::string> name;
                       if (result.AccountInfo && !result.AccountInfo->TitleDisplayName.empty())
                           name = result.AccountInfo->TitleDisplayName;
                       // A player without a name gets the id of the last login instead. Before any
                       // login that id is null too, and the callback then receives null.
                       if (!name) name = playFabId_;
                       if (onSuccess) onSuccess(name);
                   }),
        std::move(onError), std::move(retry));
}

void AccountService::UpdateDisplayName(const std::optional<std::string>& name,
                                       std::function<void(const std::string& stored)> onSuccess,
                                       ApiErrorCallback onError, RetryPolicy retry) {
    // Counted in UTF-16 units, not bytes: three accented letters of two UTF-8 bytes each have
    // length 3 and pass, while one emoji outside the basic plane counts as 2 and is refused.
    const std::size_t length = name ? platform::Utf16Length(*name) : 0;
    // Both bounds are inclusive: 3 and 25 pass, 2 and 26 are refused. The null test must stay in
    // front of the dereference that builds the request.
    if (!name || length < kMinDisplayName || length > kMaxDisplayName) {
        if (onError) onError(ApiError(kBadDisplayName, ApiError::kStatusOk));
        return;
    }
    const backend::UpdateUserTitleDisplayNameRequest request{*name};
    ServiceCall::Run<backend::UpdateUserTitleDisplayNameResult>(
        BackendCallNames::kDisplayNameUpdate, ServiceCall::Variant::BadRequestRule,
        [request](auto ok, auto error, auto policy) {
            PlayFabRequestManager::DisplayNameUpdate(request, std::move(ok), std::move(error),
                                                     std::move(policy));
        },
        [onSuccess](const backend::UpdateUserTitleDisplayNameResult& result) {
            // Hands over the name in the backend's answer, not the one sent. No WhileAlive is
            // needed, as this static method touches no object.
            if (onSuccess) onSuccess(result.DisplayName);
        },
        std::move(onError), std::move(retry));
}
