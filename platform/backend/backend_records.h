/*
 * Plain value types that the client's operations take and return. Strings and containers start
 * empty and plain numbers start at zero, while std::optional marks values where absent must differ
 * from empty or zero. ItemInstance, shared by the inventory, container and purchase results, is
 * the one record here with a JSON field table. Catalog records describe what can be had, item
 * instances what a player holds.
 */
#pragma once
// Requests and results of the backend client kit. Records pass in process; JSON goes as text only for
// the cloud-script parameter and result (item instances travel in results under their member names).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/record_json.h"

namespace platform::backend {

// Failure of the call itself; an error inside a cloud script has its place in
// ExecuteCloudScriptResult::Error instead.
struct BackendError {
    int HttpCode = 0;
    std::string ErrorMessage;
};

// ItemInstanceId names this very copy and ItemId its catalog entry, so two copies of one item
// share ItemId but not ItemInstanceId.
struct ItemInstance {
    std::string ItemInstanceId;
    std::string ItemId;
    std::string ItemClass;
    std::optional<std::int64_t> PurchaseDate;  // Unix milliseconds
    std::optional<int> RemainingUses;
    std::optional<int> UsesIncrementedBy;
    std::string DisplayName;
    std::optional<std::map<std::string, std::string>> CustomData;

    // Pairs each JSON name with a pointer to its member, so a new member needs an entry here
    // before it can travel as JSON. The quoted names are independent of the C++ ones: renaming a
    // member leaves the JSON name as it is.
    static constexpr auto kJsonFields = std::make_tuple(
        JsonField("ItemInstanceId", &ItemInstance::ItemInstanceId),
        JsonField("ItemId", &ItemInstance::ItemId), JsonField("ItemClass", &ItemInstance::ItemClass),
        JsonField("PurchaseDate", &ItemInstance::PurchaseDate),
        JsonField("RemainingUses", &ItemInstance::RemainingUses),
        JsonField("UsesIncrementedBy", &ItemInstance::UsesIncrementedBy),
        JsonField("DisplayName", &ItemInstance::DisplayName),
        JsonField("CustomData", &ItemInstance::CustomData));
};

struct UserFacebookInfo {
    std::string FacebookId;
};
struct UserAccountInfo {
    std::string PlayFabId;
    std::string TitleDisplayName;
    std::optional<UserFacebookInfo> FacebookInfo;
};

struct ExecuteCloudScriptRequest {
    enum class Revision { Live, Specific };
    std::string FunctionName;
    std::optional<std::string> FunctionParameter;  // JSON text; none for a null parameter
    bool GeneratePlayStreamEvent = false;
    Revision RevisionSelection = Revision::Live;
    // The type does not tie this to RevisionSelection, so a caller that picks Specific fills it
    // too.
    std::optional<int> SpecificRevision;
};
// Mirrors the three parts a script function gives a CloudScriptFailure, the last being a text made
// of "at " and the function name.
struct ScriptExecutionError {
    std::string Error;
    std::string Message;
    std::string StackTrace;
};
struct ExecuteCloudScriptResult {
    std::string FunctionName;
    int Revision = 0;
    std::optional<std::string> FunctionResult;  // JSON text; none when the function returned null
    std::optional<ScriptExecutionError> Error;
};

struct LoginWithCustomIdRequest {
    std::string TitleId;
    std::string CustomId;
    bool CreateAccount = false;
    bool GetUserAccountInfo = false;
};
struct LoginWithFacebookRequest {
    std::string TitleId;
    std::string AccessToken;
    bool CreateAccount = false;
    bool GetUserAccountInfo = false;
};
struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    std::optional<UserAccountInfo> AccountInfo;
};

struct LinkFacebookAccountRequest {
    std::string AccessToken;
    bool ForceLink = false;
};
struct UnlinkFacebookAccountRequest {};
struct EmptyResult {};

// Both flags start false, so a default request asks for neither section. The optional members of
// the result can tell a section left out from an empty one.
struct GetPlayerCombinedInfoRequest {
    bool GetUserAccountInfo = false;
    bool GetUserVirtualCurrency = false;
};
struct GetPlayerCombinedInfoResult {
    std::string PlayFabId;
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<std::map<std::string, int>> UserVirtualCurrency;
};

struct UpdateUserTitleDisplayNameRequest {
    std::string DisplayName;
};
struct UpdateUserTitleDisplayNameResult {
    std::string DisplayName;
};

struct GetUserInventoryRequest {};
struct GetUserInventoryResult {
    std::vector<ItemInstance> Inventory;
    std::map<std::string, int> VirtualCurrency;
};

struct CharacterResult {
    std::string CharacterId;
    std::string CharacterName;
    std::string CharacterType;
};
struct ListUsersCharactersRequest {};
struct ListUsersCharactersResult {
    std::vector<CharacterResult> Characters;
};

struct UnlockContainerInstanceRequest {
    std::string ContainerItemInstanceId;
};
struct UnlockContainerItemResult {
    std::string UnlockedItemInstanceId;
    std::vector<ItemInstance> GrantedItems;
};

struct ConsumeItemRequest {
    std::string ItemInstanceId;
    int ConsumeCount = 0;
};
struct ConsumeItemResult {
    std::string ItemInstanceId;
    int RemainingUses = 0;
};

struct RegisterForIosPushNotificationRequest {
    std::string DeviceToken;
};

// What a bundle grants on purchase, and what a container grants when it is opened.
struct CatalogItemContents {
    std::vector<std::string> ItemIds;
    // An id listed twice means two draws, so the list must not be stripped of duplicates.
    std::vector<std::string> ResultTableIds;            // one draw per listing
    std::map<std::string, int> VirtualCurrencyAmounts;  // currency code to amount
};
struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::vector<std::string> Tags;
    std::map<std::string, int> VirtualCurrencyPrices;
    // Kept as unparsed text, unlike the map in ItemInstance::CustomData. A reader has to cope with
    // text that is not JSON, as the fighter lookup in BattleFunctions::ClientText does.
    std::string CustomData;         // text as authored (often JSON)
    std::optional<int> UsageCount;  // consumable uses
    std::optional<CatalogItemContents> Bundle;
    std::optional<CatalogItemContents> Container;
};
struct GetCatalogItemsRequest {
    std::string CatalogVersion;
};
struct GetCatalogItemsResult {
    std::vector<CatalogItem> Catalog;
};

struct StoreItem {
    std::string ItemId;
    std::map<std::string, int> VirtualCurrencyPrices;
};
struct GetStoreItemsRequest {
    std::string StoreId;
    std::string CatalogVersion;
};
struct GetStoreItemsResult {
    std::string StoreId;
    std::string CatalogVersion;
    std::vector<StoreItem> Store;
};

struct PurchaseItemRequest {
    std::string ItemId;
    std::string VirtualCurrency;
    int Price = 0;
    std::string CatalogVersion;
    std::string StoreId;
};
struct PurchaseItemResult {
    std::vector<ItemInstance> Items;
};

// A key missing from GetUserDataResult::Data and a key present without a Value are two different
// answers.
struct UserDataRecord {
    std::optional<std::string> Value;  // a reply may carry a null value
};
struct GetUserDataRequest {
    std::vector<std::string> Keys;  // empty: every key
};
struct GetUserDataResult {
    std::map<std::string, UserDataRecord> Data;
};
struct UpdateUserDataRequest {
    // Values are plain strings with no way to say null; removing a key goes through KeysToRemove.
    std::map<std::string, std::string> Data;
    std::vector<std::string> KeysToRemove;
};

}  // namespace platform::backend
