/*
 * Holds, as compile-time strings, names for request events; some of them are also reason texts
 * that PlayFabRequestManager's gates attach to deferred calls, so changing one of those changes
 * what the deferred-call reporter receives.
 */
#pragma once
// Names of the service calls: the payload of their request events, and the reason text of the gates
// that are named after their caller.
struct BackendCallNames {
    static constexpr const char* kInventoryRead = "GetUserInventory";
    static constexpr const char* kCharacterListRead = "GetAllUsersCharacters";
    static constexpr const char* kContainerUnlock = "UnlockContainerInstance";
    static constexpr const char* kItemUseSpend = "ConsumeItem";
    static constexpr const char* kCustomIdLogin = "LoginWithCustomID";
    static constexpr const char* kFacebookLogin = "LoginWithFacebook";
    static constexpr const char* kFacebookLink = "LinkFacebookAccount";
    static constexpr const char* kFacebookUnlink = "UnlinkFacebookAccount";
    static constexpr const char* kDisplayNameRead = "GetPlayerCombinedInfo";
    static constexpr const char* kDisplayNameUpdate = "UpdateUserTitleDisplayName";
    // Also the reason text of two gates, UserDataRead and ReadOnlyUserDataRead, so a deferral of
    // either is reported under this name.
    static constexpr const char* kUserDataRead = "GetUserData";
    static constexpr const char* kUserDataKeyMissing = "GetUserData (missing key)";
    static constexpr const char* kReadOnlyUserDataRead = "GetUserReadOnlyData";
    static constexpr const char* kReadOnlyUserDataKeyMissing = "GetUserReadOnlyData (missing key)";
    static constexpr const char* kUserDataUpdate = "UpdateUserData";
    // Shares its stem with kDisplayNameRead; the suffix alone tells the two apart for a listener.
    static constexpr const char* kWalletRefresh = "GetPlayerCombinedInfo (wallet)";
    static constexpr const char* kWalletRefreshFailed = "GetPlayerCombinedInfo (wallet, failed)";
};
