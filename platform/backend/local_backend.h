#pragma once
// The one implementation of the backend client kit: an in-process service. Title data comes from JSON
// (TitleData), each player's state from an SQLite file (PlayerDatabase), cloud-script functions from
// registered C++ handlers. Work is done when an operation is called; its completion is delivered a few
// frames later (default 1), in call order, by a pump on a hidden object that survives scene loads.
//
// Test controls: scripted HTTP errors per operation or function for the next n calls, scripted script
// errors, the completion delay, and a log of every call.
#include <any>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend_client.h"
#include "platform/backend/cloudscript/cloud_script_functions.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_data.h"
#include "platform/core/object.h"
#include "platform/kits/social_login_tokens.h"

namespace platform::backend {

class BackendPump;

struct LocalBackendOptions {
    // An SQLite file, or PlayerDatabase::kInMemory.
    std::filesystem::path databaseFile = PlayerDatabase::kInMemory;
    // Where the title data files are; empty: no title data.
    std::filesystem::path titleDataDirectory;
    // The revision that runs when a call asks for the live one.
    int liveRevision = 1;
    // Resolves social-login access tokens; none: every token is refused.
    std::shared_ptr<const kits::SocialLoginTokens> socialLoginTokens;
    // The accounts carry the developer right: the client's text request may then run developer
    // commands (a fighter grant). Off by default; without it the text and signal functions refuse.
    bool developerRight = false;
};

class LocalBackend final : public BackendClient {
public:
    static constexpr const char* kNotLoggedIn = "Must be logged in to call this method";
    static constexpr int kNotLoggedInCode = 401;
    // Refusals never repeat the token: it is a credential.
    static constexpr const char* kBadAccessToken = "Invalid or expired access token";
    static constexpr const char* kLinkedElsewhere = "The social account is already linked to another player";
    static constexpr const char* kReservedKey =
        "Keys with the reserved prefix are written by the server only";

    // The operations' names in the call log and in FailNext.
    static constexpr const char* kExecuteCloudScript = "ExecuteCloudScript";
    static constexpr const char* kLoginWithCustomId = "LoginWithCustomID";
    static constexpr const char* kLoginWithFacebook = "LoginWithFacebook";
    static constexpr const char* kLinkFacebookAccount = "LinkFacebookAccount";
    static constexpr const char* kUnlinkFacebookAccount = "UnlinkFacebookAccount";
    static constexpr const char* kGetPlayerCombinedInfo = "GetPlayerCombinedInfo";
    static constexpr const char* kUpdateUserTitleDisplayName = "UpdateUserTitleDisplayName";
    static constexpr const char* kGetUserInventory = "GetUserInventory";
    static constexpr const char* kGetAllUsersCharacters = "GetAllUsersCharacters";
    static constexpr const char* kUnlockContainerInstance = "UnlockContainerInstance";
    static constexpr const char* kConsumeItem = "ConsumeItem";
    static constexpr const char* kRegisterForIosPush = "RegisterForIOSPushNotification";
    static constexpr const char* kGetCatalogItems = "GetCatalogItems";
    static constexpr const char* kGetStoreItems = "GetStoreItems";
    static constexpr const char* kPurchaseItem = "PurchaseItem";
    static constexpr const char* kGetUserData = "GetUserData";
    static constexpr const char* kGetUserReadOnlyData = "GetUserReadOnlyData";
    static constexpr const char* kUpdateUserData = "UpdateUserData";

    // The player file under a data directory.
    static std::filesystem::path DatabaseFileIn(const std::filesystem::path& dataDirectory);

    // TitleDataError or DatabaseError when the data cannot be had.
    explicit LocalBackend(LocalBackendOptions options = {});
    ~LocalBackend() override;

    // Checks real-money transactions with the platform store; none: every transaction is refused.
    void SetReceiptValidator(ReceiptValidator validator) { receiptValidator_ = std::move(validator); }
    void SetSocialLoginTokens(std::shared_ptr<const kits::SocialLoginTokens> tokens) {
        options_.socialLoginTokens = std::move(tokens);
    }
    void SetTitleId(std::string titleId) override { titleId_ = std::move(titleId); }
    const std::string& TitleId() const override { return titleId_; }
    bool IsLoggedIn() const override { return !playerId_.empty(); }
    const std::string& PlayerId() const { return playerId_; }

    void ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                            ResultCallback<ExecuteCloudScriptResult> onResult, ErrorCallback onError,
                            std::any customData = {}) override;
    void LoginWithCustomId(const LoginWithCustomIdRequest& request, ResultCallback<LoginResult> onResult,
                           ErrorCallback onError, std::any customData = {}) override;
    void LoginWithFacebook(const LoginWithFacebookRequest& request, ResultCallback<LoginResult> onResult,
                           ErrorCallback onError, std::any customData = {}) override;
    void LinkFacebookAccount(const LinkFacebookAccountRequest& request, ResultCallback<EmptyResult> onResult,
                             ErrorCallback onError, std::any customData = {}) override;
    void UnlinkFacebookAccount(const UnlinkFacebookAccountRequest& request,
                               ResultCallback<EmptyResult> onResult, ErrorCallback onError,
                               std::any customData = {}) override;
    void GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request,
                               ResultCallback<GetPlayerCombinedInfoResult> onResult, ErrorCallback onError,
                               std::any customData = {}) override;
    void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                    ResultCallback<UpdateUserTitleDisplayNameResult> onResult,
                                    ErrorCallback onError, std::any customData = {}) override;
    void GetUserInventory(const GetUserInventoryRequest& request,
                          ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError,
                          std::any customData = {}) override;
    void GetAllUsersCharacters(const ListUsersCharactersRequest& request,
                               ResultCallback<ListUsersCharactersResult> onResult, ErrorCallback onError,
                               std::any customData = {}) override;
    void UnlockContainerInstance(const UnlockContainerInstanceRequest& request,
                                 ResultCallback<UnlockContainerItemResult> onResult, ErrorCallback onError,
                                 std::any customData = {}) override;
    void ConsumeItem(const ConsumeItemRequest& request, ResultCallback<ConsumeItemResult> onResult,
                     ErrorCallback onError, std::any customData = {}) override;
    void RegisterForIosPushNotification(const RegisterForIosPushNotificationRequest& request,
                                        ResultCallback<EmptyResult> onResult, ErrorCallback onError,
                                        std::any customData = {}) override;
    void GetCatalogItems(const GetCatalogItemsRequest& request,
                         ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError,
                         std::any customData = {}) override;
    void GetStoreItems(const GetStoreItemsRequest& request, ResultCallback<GetStoreItemsResult> onResult,
                       ErrorCallback onError, std::any customData = {}) override;
    void PurchaseItem(const PurchaseItemRequest& request, ResultCallback<PurchaseItemResult> onResult,
                      ErrorCallback onError, std::any customData = {}) override;
    void GetUserData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult,
                     ErrorCallback onError, std::any customData = {}) override;
    void GetUserReadOnlyData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult,
                             ErrorCallback onError, std::any customData = {}) override;
    void UpdateUserData(const UpdateUserDataRequest& request, ResultCallback<EmptyResult> onResult,
                        ErrorCallback onError, std::any customData = {}) override;

    CloudScriptFunctions& Functions() { return functions_; }
    PlayerDatabase& Database() { return *database_; }
    const TitleData& Title() const { return title_; }
    void SetDeveloperRight(bool on) { options_.developerRight = on; }
    bool DeveloperRight() const { return options_.developerRight; }
    // Items granted to the player by id, as a new account gets them; answers the stored instances.
    std::vector<ItemInstance> GrantItems(const std::string& playerId,
                                         const std::vector<std::string>& itemIds);

    // -- Test controls. --
    // The next `count` calls of the operation, or of the cloud-script function of that name, fail with
    // the HTTP code.
    void FailNext(const std::string& operationOrFunction, int httpCode, std::string message, int count = 1);
    // The next `count` runs of the function answer the script error.
    void ScriptErrorNext(const std::string& function, ScriptExecutionError error, int count = 1);
    // The next run of the function answers this result text as it stands (a damaged reply).
    void AnswerRawNext(const std::string& function, std::string resultText);
    // The next call of the operation answers this result as it stands (a damaged or odd reply); the
    // result type must be the operation's.
    template <class R>
    void AnswerNext(const std::string& operation, R result) {
        scriptedAnswers_[operation] = std::any(std::move(result));
    }
    void SetCompletionDelay(int frames) { delayFrames_ = frames < 0 ? 0 : frames; }
    struct CallLogEntry {
        int Frame = 0;
        std::string Operation;
        std::string Function;   // cloud script only
        int Revision = 0;       // cloud script only
        std::string Parameter;  // JSON text, "null" when none (store reads and purchases: their request)
        std::string Outcome;    // "ok", "script error <error>" or "http <code>"
    };
    const std::vector<CallLogEntry>& CallLog() const { return callLog_; }
    void ClearCallLog() { callLog_.clear(); }

    // Delivers, in call order, the completions due by this frame. The pump calls it every frame.
    void Pump(int frame);
    std::size_t PendingCompletions() const { return pending_.size(); }

private:
    struct Failure {
        int code;
        std::string message;
    };
    struct Scripted {
        int remaining;
        Failure failure;
    };
    struct ScriptedScriptError {
        int remaining;
        ScriptExecutionError error;
    };
    struct Completion {
        int dueFrame;
        std::function<void()> deliver;
    };

    template <class R>
    void run(const char* operation, std::string function, int revision, std::string parameter,
             bool needsLogin, const std::function<R()>& work, ResultCallback<R> onResult,
             ErrorCallback onError);
    void enqueue(std::function<void()> deliver);
    void ensurePump();
    std::optional<Failure> takeScriptedFailure(const std::string& key);
    // A new player with the new account's grants, in one transaction.
    std::string createAccount(const std::string& customId, const std::optional<std::string>& facebookId);
    // The social account a token stands for; a 400 refusal when it is unknown or expired.
    std::string subjectOf(const std::string& accessToken) const;
    LoginResult loggedIn(const std::string& player, bool newlyCreated, bool withAccountInfo);
    void readUserData(const char* operation, bool readOnly, const GetUserDataRequest& request,
                      ResultCallback<GetUserDataResult> onResult, ErrorCallback onError);

    LocalBackendOptions options_;
    TitleData title_;
    std::unique_ptr<PlayerDatabase> database_;
    CloudScriptFunctions functions_;
    std::string titleId_;
    std::string playerId_;
    int delayFrames_ = 1;
    std::map<std::string, Scripted> scriptedFailures_;
    std::map<std::string, ScriptedScriptError> scriptedScriptErrors_;
    std::map<std::string, std::string> scriptedResults_;
    std::map<std::string, std::any> scriptedAnswers_;
    std::vector<CallLogEntry> callLog_;
    std::deque<Completion> pending_;
    Ref<BackendPump> pump_;
    ReceiptValidator receiptValidator_;
};

}  // namespace platform::backend
