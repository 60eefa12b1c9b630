#pragma once
// The wire contract between the client and the title's server logic, in one place: function names,
// parameter member names, item classes, currency codes, data and custom-data keys. Client, cloud-script
// functions and test fixtures read them from here.
namespace platform::backend::title_contract {

// The one cloud-script function charged against the throttle limiters (health sync of the fighters).
inline constexpr const char* kThrottledFunction = "syncFighterHealth";

// Read-only user data: the device token of the last push registration.
inline constexpr const char* kPushDeviceTokenKey = "pushDeviceToken";

// Keys a player may not write: the server's own entries of the player's data.
inline constexpr const char* kReservedKeyPrefix = "__";

// The player-info function: its three parameters, in this order, and the record it answers.
namespace player_info {
inline constexpr const char* kFunction = "getPlayerInfo";
inline constexpr const char* kEnvironmentParameter = "metadataEnvironment";
inline constexpr const char* kTitleParameter = "titleId";
inline constexpr const char* kVersionParameter = "infoVersion";
// The third parameter: the version of the record the client reads.
inline constexpr const char* kVersion = "2";

inline constexpr const char* kTestName = "testName";
inline constexpr const char* kTestGroup = "testGroup";
inline constexpr const char* kMetadataBase = "metadataBase";
inline constexpr const char* kMetadataFile = "metadataFile";
inline constexpr const char* kMetadataIndex = "metadataIndex";
inline constexpr const char* kServerEnvName = "serverEnvName";
inline constexpr const char* kExternalIds = "externalIds";
inline constexpr const char* kSessionCount = "sessionCount";
inline constexpr const char* kTotalCardsUnlocked = "totalCardsUnlocked";
inline constexpr const char* kAssetBaseUrl = "assetBaseUrl";
inline constexpr const char* kSegmentInfo = "segmentInfo";
inline constexpr const char* kCatalogVersion = "catalogVersion";
inline constexpr const char* kStoreVersion = "storeVersion";

inline constexpr const char* kCustomId = "customId";
inline constexpr const char* kFacebookId = "fbId";

inline constexpr const char* kSegments = "segments";
inline constexpr const char* kTraits = "traits";
inline constexpr const char* kContext = "context";
inline constexpr const char* kEntryKey = "key";
inline constexpr const char* kEntryValue = "value";
}  // namespace player_info

}  // namespace platform::backend::title_contract
