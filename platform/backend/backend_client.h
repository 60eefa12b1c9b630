/*
 * Declares the abstract client that game code calls, and one process-wide pointer to the instance
 * in use. A caller fetches the instance through Current, logs in, and then starts further
 * operations, whose outcomes arrive through the callbacks it passed. Requests come by const
 * reference while the completion comes later, so an implementation has to copy whatever it still
 * needs after the call returns.
 */
#pragma once
// The backend client kit: one operation per server call, each taking its request, a result callback, an
// error callback (HTTP status and message) and custom data, and completing later on the main thread.
// Every operation but the two logins refuses while no player is logged in.
#include <any>
#include <functional>
#include <string>

#include "platform/backend/backend_records.h"

namespace platform::backend {

using ErrorCallback = std::function<void(const BackendError&)>;
// The result is lent by reference, so a callback copies out what it wants to keep.
template <class R>
using ResultCallback = std::function<void(const R&)>;

// Neither callback type has a parameter for the custom data, so a caller that needs its own
// context inside a callback captures it there. C++ picks default arguments by the static type, so
// calls through this base get the empty customData whatever an override declares.
class BackendClient {
public:
    virtual ~BackendClient() = default;

    virtual void SetTitleId(std::string titleId) = 0;
    // The reference points to storage the implementation keeps; copy the text to hold it across a
    // later SetTitleId.
    virtual const std::string& TitleId() const = 0;
    virtual bool IsLoggedIn() const = 0;

    // A script's own error has its place in ExecuteCloudScriptResult::Error, so callers check that
    // member in onResult besides passing onError.
    virtual void ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                                    ResultCallback<ExecuteCloudScriptResult> onResult, ErrorCallback onError,
                                    std::any customData = {}) = 0;
    // Both logins answer with the same LoginResult, so one result handler can serve either.
    virtual void LoginWithCustomId(const LoginWithCustomIdRequest& request,
                                   ResultCallback<LoginResult> onResult, ErrorCallback onError,
                                   std::any customData = {}) = 0;
    virtual void LoginWithFacebook(const LoginWithFacebookRequest& request,
                                   ResultCallback<LoginResult> onResult, ErrorCallback onError,
                                   std::any customData = {}) = 0;
    virtual void LinkFacebookAccount(const LinkFacebookAccountRequest& request,
                                     ResultCallback<EmptyResult> onResult, ErrorCallback onError,
                                     std::any customData = {}) = 0;
    virtual void UnlinkFacebookAccount(const UnlinkFacebookAccountRequest& request,
                                       ResultCallback<EmptyResult> onResult, ErrorCallback onError,
                                       std::any customData = {}) = 0;
    virtual void GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request,
                                       ResultCallback<GetPlayerCombinedInfoResult> onResult,
                                       ErrorCallback onError, std::any customData = {}) = 0;
    virtual void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                            ResultCallback<UpdateUserTitleDisplayNameResult> onResult,
                                            ErrorCallback onError, std::any customData = {}) = 0;
    virtual void GetUserInventory(const GetUserInventoryRequest& request,
                                  ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError,
                                  std::any customData = {}) = 0;
    virtual void GetAllUsersCharacters(const ListUsersCharactersRequest& request,
                                       ResultCallback<ListUsersCharactersResult> onResult,
                                       ErrorCallback onError, std::any customData = {}) = 0;
    virtual void UnlockContainerInstance(const UnlockContainerInstanceRequest& request,
                                         ResultCallback<UnlockContainerItemResult> onResult,
                                         ErrorCallback onError, std::any customData = {}) = 0;
    virtual void ConsumeItem(const ConsumeItemRequest& request, ResultCallback<ConsumeItemResult> onResult,
                             ErrorCallback onError, std::any customData = {}) = 0;
    virtual void RegisterForIosPushNotification(const RegisterForIosPushNotificationRequest& request,
                                                ResultCallback<EmptyResult> onResult, ErrorCallback onError,
                                                std::any customData = {}) = 0;
    virtual void GetCatalogItems(const GetCatalogItemsRequest& request,
                                 ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError,
                                 std::any customData = {}) = 0;
    virtual void GetStoreItems(const GetStoreItemsRequest& request,
                               ResultCallback<GetStoreItemsResult> onResult, ErrorCallback onError,
                               std::any customData = {}) = 0;
    virtual void PurchaseItem(const PurchaseItemRequest& request, ResultCallback<PurchaseItemResult> onResult,
                              ErrorCallback onError, std::any customData = {}) = 0;
    virtual void GetUserData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult,
                             ErrorCallback onError, std::any customData = {}) = 0;
    // Shares its request and result types with GetUserData, so the compiler does not catch a call
    // to the wrong one of the two.
    virtual void GetUserReadOnlyData(const GetUserDataRequest& request,
                                     ResultCallback<GetUserDataResult> onResult, ErrorCallback onError,
                                     std::any customData = {}) = 0;
    // Success carries no data, so a caller that wants to see the stored values reads them with
    // GetUserData.
    virtual void UpdateUserData(const UpdateUserDataRequest& request, ResultCallback<EmptyResult> onResult,
                                ErrorCallback onError, std::any customData = {}) = 0;

    // The kit in use; null until one is installed.
    static BackendClient* Current();
    // Only the pointer is replaced. The previous client is not deleted, and whoever owns a client
    // installs null or another one before destroying it, since Current would otherwise return a
    // dangling pointer.
    static void SetCurrent(BackendClient* client);
};

}  // namespace platform::backend
