#pragma once
// The account interface: the signed-in player's identity, its logins and its link to Facebook. The
// backend registers its account service in the service locator under this interface.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/data/api_error.h"
#include "game/framework/service_locator.h"

// Reading the player id or the login ticket before any login has succeeded.
class AccountStateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IAccountService : public virtual Service {
public:
    using LoginCallback = std::function<void(bool newlyCreated)>;
    using NameCallback = std::function<void(const std::optional<std::string>& name)>;

    // The player id of the last successful login; AccountStateError before one.
    virtual const std::string& PlayFabId() const = 0;
    // The login ticket of the last successful login (a credential: never logged); AccountStateError
    // before one.
    virtual const std::string& LoginTicket() const = 0;
    // The Facebook user id of the account's Facebook record; none without one.
    virtual std::optional<std::string> FacebookId() const = 0;
    virtual bool IsFacebookLinked() const = 0;

    virtual void LoginWithCustomId(const std::string& customId, LoginCallback onSuccess,
                                   ApiErrorCallback onError, RetryPolicy retry) = 0;
    virtual void LoginWithFacebook(const std::string& accessToken, LoginCallback onSuccess,
                                   ApiErrorCallback onError, RetryPolicy retry) = 0;
    virtual void LinkFacebook(const std::string& accessToken, std::function<void()> onSuccess,
                              ApiErrorCallback onError, RetryPolicy retry, bool forceLink = false) = 0;
    virtual void UnlinkFacebook(std::function<void()> onSuccess, ApiErrorCallback onError,
                                RetryPolicy retry) = 0;
    // The title display name, or the player id when it is empty (none before any login).
    virtual void GetDisplayName(NameCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) = 0;
};
