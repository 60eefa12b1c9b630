#pragma once
// The client's backend identity: logs the player in (custom id, creating the account on first use, or a
// Facebook access token), keeps the player id and login ticket of the last login, tracks the link to
// Facebook, links and unlinks it, and reads and changes the display name. Every call goes through its
// gate with the service call pattern: custom-id login and display-name read hand every failure to the
// caller's policy; the Facebook login, link, unlink and the display-name update answer a 400 through the
// error callback instead.
#include <any>
#include <optional>
#include <string>

#include "game/data/i_account_service.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "platform/backend/backend_records.h"

class AccountService : public IAccountService {
public:
    static constexpr const char* kNoPlayerId = "AccountService: no player id before a login has succeeded";
    static constexpr const char* kNoLoginTicket =
        "AccountService: no login ticket before a login has succeeded";
    static constexpr const char* kNoTitleId = "AccountService: no title id is configured; login refused";
    static constexpr const char* kBadDisplayName = "AccountService: a display name has 3 to 25 characters";
    static constexpr const char* kLoggedInFormat = "AccountService: logged in as ";
    static constexpr std::size_t kMinDisplayName = 3;
    static constexpr std::size_t kMaxDisplayName = 25;

    // A null title id refuses every login before sending; an empty one is sent.
    explicit AccountService(std::optional<std::string> titleId);

    const std::optional<std::string>& TitleId() const { return titleId_; }
    const std::string& PlayFabId() const override;
    const std::string& LoginTicket() const override;
    const std::optional<platform::backend::UserFacebookInfo>& FacebookInfo() const { return facebookInfo_; }
    std::optional<std::string> FacebookId() const override;
    bool IsFacebookLinked() const override { return isFacebookLinked_; }
    void SetIsFacebookLinked(bool linked) { isFacebookLinked_ = linked; }

    void LoginWithCustomId(const std::string& customId, LoginCallback onSuccess, ApiErrorCallback onError,
                           RetryPolicy retry) override;
    void LoginWithFacebook(const std::string& accessToken, LoginCallback onSuccess, ApiErrorCallback onError,
                           RetryPolicy retry) override;
    void LinkFacebook(const std::string& accessToken, std::function<void()> onSuccess,
                      ApiErrorCallback onError, RetryPolicy retry, bool forceLink = false) override;
    void UnlinkFacebook(std::function<void()> onSuccess, ApiErrorCallback onError,
                        RetryPolicy retry) override;
    void GetDisplayName(NameCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) override;

    // A null name, or one outside 3..25 characters (UTF-16 units), is refused before sending.
    static void UpdateDisplayName(const std::optional<std::string>& name,
                                  std::function<void(const std::string& stored)> onSuccess,
                                  ApiErrorCallback onError, RetryPolicy retry);

private:
    template <class Request>
    void Login(const char* callName, bool viaFacebook, const Request& request,
               void (*gate)(const Request&,
                            PlayFabRequestManager::ResultCallback<platform::backend::LoginResult>,
                            PlayFabRequestManager::ErrorCallback, PlayFabRequestManager::GateRetryPolicy,
                            std::any),
               LoginCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry);
    // Both logins end here; a Facebook login counts as linked whatever the account info says.
    void OnLoggedIn(const platform::backend::LoginResult& result, bool viaFacebook);

    std::optional<std::string> titleId_;
    std::optional<std::string> playFabId_;
    std::optional<std::string> loginTicket_;
    std::optional<platform::backend::UserFacebookInfo> facebookInfo_;
    bool isFacebookLinked_ = false;
};
