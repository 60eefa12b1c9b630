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

// Inventories: the function that reads another owner's items (one of the player's characters), the
// function that spends uses of a stackable item, and the characters' place in the inventory.
namespace inventory {
inline constexpr const char* kFunction = "getOwnerInventory";
inline constexpr const char* kOwnerParameter = "ownerId";
// The item class given to the inventory items made from characters; characters whose type starts with
// the prefix are not items.
inline constexpr const char* kCharacterItemClass = "Character";
inline constexpr const char* kExcludedCharacterPrefix = "npc.";
}  // namespace inventory
namespace consume {
inline constexpr const char* kFunction = "consumeItemUses";
// The five parameters, in this order.
inline constexpr const char* kItemParameter = "itemInstanceId";
inline constexpr const char* kOwnerParameter = "ownerId";
inline constexpr const char* kReasonParameter = "reason";
inline constexpr const char* kValueParameter = "value";
inline constexpr const char* kCountParameter = "count";
// The answer.
inline constexpr const char* kSuccess = "success";
inline constexpr const char* kRemainingUses = "remainingUses";
inline constexpr const char* kTimeStamp = "timeStamp";
}  // namespace consume
// An item used on one of the owner's fighters: its uses are spent, the answer is consume's.
namespace use_on_fighter {
inline constexpr const char* kFunction = "useItemOnFighter";
inline constexpr const char* kItemParameter = "itemInstanceId";
inline constexpr const char* kOwnerParameter = "ownerId";
inline constexpr const char* kFighterParameter = "fighterInstanceId";
inline constexpr const char* kLinkSlotParameter = "linkSlot";
inline constexpr const char* kCountParameter = "count";
}  // namespace use_on_fighter

// Real-money purchases: the function that delivers a store transaction once.
namespace fulfilment {
inline constexpr const char* kFunction = "fulfilStorePurchase";
inline constexpr const char* kProductParameter = "productId";
inline constexpr const char* kTransactionParameter = "transactionId";
inline constexpr const char* kReceiptParameter = "receipt";
inline constexpr const char* kStatus = "status";
inline constexpr const char* kDelivered = "delivered";
inline constexpr const char* kAlreadyDelivered = "already delivered";
// The currency code of the offers sold for real money.
inline constexpr const char* kRealMoneyCode = "RM";
}  // namespace fulfilment

// The two virtual currencies of the player's wallet.
namespace currency {
inline constexpr const char* kPrimaryCode = "HC";
inline constexpr const char* kSecondaryCode = "SC";
}  // namespace currency

// The catalog's item classes. Per class: its item type code (0 for a class that has none), the kind of
// catalog definition the client builds for it and the class of its inventory items. The client's
// factories, the local backend's catalog and the fixtures all read this one table.
namespace item_class {
struct Entry {
    const char* itemClass;
    int typeCode;
    const char* definitionKind;
    const char* itemKind;
};
inline constexpr Entry kTable[] = {
    {"Card", 1, "CardItemDef", "CardItem"},
    {"Fighter", 2, "UnitItemDef", "UnitItem"},
    {"FighterShard", 3, "FighterItemDef", "CountedItemA"},
    {"Gear", 6, "GearItemDef", "GearItem"},
    {"CurrencyPack", 8, "CurrencyItemDef", "CountedItemB"},
    {"Bundle", 10, "BundleItemDef", "InventoryItem"},
    {"Chest", 11, "ChestItemDef", "TimedActivity"},
    {"Boost", 16, "TimedItemDef", "DurationItem"},
    {"Prefab", 0, "PrefabItemDef", "InventoryItem"},
    {"Container", 0, "ContainerItemDef", "CountedItemC"},
    {"ContainerBundle", 0, "ContainerBundleItemDef", "InventoryItem"},
    {"CatalogEntry", 0, "CatalogEntryItemDef", "InventoryItem"},
    {"StoreBundle", 0, "StoreBundleItemDef", "InventoryItem"},
    {"Basic", 0, "BasicItemDef", "CountedItemD"},
    {"Consumable", 0, "CatalogItemDef", "ConsumableItem"},
    {"FighterTicket", 0, "TicketItemDef", "InventoryItem"},
    {"FighterUnlock", 0, "FighterUnlockItemDef", "InventoryItem"},
};
}  // namespace item_class

// Keys of a catalog item's custom data (a JSON object of texts).
namespace custom_data {
inline constexpr const char* kMetadataId = "metadataId";
inline constexpr const char* kDurationMinutes = "durationMinutes";
// A chest's four values; a tier is an object of minutes and reward.
inline constexpr const char* kChestCode = "code";
inline constexpr const char* kChestLevel = "level";
inline constexpr const char* kChestDuration = "duration";
inline constexpr const char* kChestTiers = "tiers";
inline constexpr const char* kTierMinutes = "minutes";
inline constexpr const char* kTierReward = "reward";
}  // namespace custom_data

// The custom backend's reply that carries one encoded record.
namespace encoded_record {
inline constexpr const char* kRecord = "data";
inline constexpr const char* kNote = "message";
}  // namespace encoded_record

// The functions the client's load chain calls after login, none with a parameter: the answer of each is
// the player's record as the title's world file holds it.
namespace load_chain {
inline constexpr const char* kFighterStates = "getCharacterStates";
inline constexpr const char* kMemberLists = "getMemberLists";
inline constexpr const char* kTeams = "getTeams";
inline constexpr const char* kOpponents = "getDojoOpponents";
inline constexpr const char* kDojo = "getDojo";
inline constexpr const char* kStoryProgress = "getStoryProgress";
}  // namespace load_chain

// The boot's account check: the status function, its record member, and the three set-up functions.
namespace account_status {
inline constexpr const char* kStatusFunction = "getAccountStatus";
inline constexpr const char* kStatus = "accountStatus";
inline constexpr const char* kSetup1Function = "setUpAccountProfile";
inline constexpr const char* kSetup2Function = "setUpAccountFighters";
inline constexpr const char* kSetup3Function = "setUpAccountProgress";
}  // namespace account_status

// The list sync: two maintenance functions, and two lists fetched and sent back in batches under the
// batch member.
namespace list_sync {
inline constexpr const char* kFirstMaintenance = "pruneInbox";
inline constexpr const char* kSecondMaintenance = "settleFighterHealth";
inline constexpr const char* kFirstFetch = "fetchFriendEntries";
inline constexpr const char* kFirstUpload = "storeFriendEntries";
inline constexpr const char* kSecondFetch = "fetchRatingEntries";
inline constexpr const char* kSecondUpload = "storeRatingEntries";
inline constexpr const char* kBatchMember = "entries";
}  // namespace list_sync

// Fighter teams, one per game mode (0 story, 1 challenge, 2 live event): the save call's two members
// and the payload's two, the reset call's one.
namespace teams {
inline constexpr const char* kSaveFunction = "saveTeam";
inline constexpr const char* kResetFunction = "resetTeam";
inline constexpr const char* kResetAllFunction = "resetAllTeams";
inline constexpr const char* kPayload = "team";
inline constexpr const char* kMode = "mode";
inline constexpr const char* kOwnInstanceIds = "ownInstanceIds";
inline constexpr const char* kFriendId = "friendId";
}  // namespace teams

// A fighter's card decks (member lists): creation and save send one member, the record's JSON text.
namespace member_lists {
inline constexpr const char* kCreateFunction = "createMemberList";
inline constexpr const char* kSaveFunction = "saveMemberLists";
inline constexpr const char* kRecord = "data";
}  // namespace member_lists

// One level more for one of the player's fighters; the answer is the fighter's state record.
namespace level_up {
inline constexpr const char* kFunction = "levelUpFighter";
inline constexpr const char* kInstanceId = "instanceId";
}  // namespace level_up

// The reward of one of the player's completed achievements, claimed once; the answer lists the granted
// items. The player's achievement states and the reward of each achievement are world records.
namespace achievement_claim {
inline constexpr const char* kFunction = "claimAchievementReward";
inline constexpr const char* kAchievementId = "achievementId";
inline constexpr const char* kStates = "achievements";
inline constexpr const char* kRewards = "achievementRewards";
inline constexpr const char* kCompleted = "completed";
inline constexpr const char* kClaimed = "claimed";
inline constexpr const char* kGrantedItems = "grantedItems";
// The custom backend's route of the same claim: a POST whose body carries the achievement id.
inline constexpr const char* kRoute = "/achievements/claim";
}  // namespace achievement_claim

// The end of a battle: the health sync (its three members, the reply's three), the battle result (its
// wrapper member and the record's members) and the granted-items call (its wrapper member; the answer
// is the list the server granted).
namespace battle {
inline constexpr const char* kHealthFunction = kThrottledFunction;
inline constexpr const char* kHealthMode = "mode";
inline constexpr const char* kHealthFighter = "instanceId";
inline constexpr const char* kHealthHp = "hp";
inline constexpr const char* kReplyHp = "hp";
inline constexpr const char* kReplyTimeStamp = "timeStamp";
inline constexpr const char* kReplyKnockedOut = "isKnockedOut";
inline constexpr const char* kResultFunction = "submitBattleResult";
inline constexpr const char* kResultRecord = "result";
inline constexpr const char* kGrantedFunction = "processGrantedItems";
inline constexpr const char* kGrantedList = "granted";
// What a fight grants: the chest and its currencies, and the further item.
inline constexpr const char* kFightChest = "chest_wood";
inline constexpr const char* kFurtherItem = "potion_health";
inline constexpr const char* kExperienceCode = "XP";
inline constexpr int kExperienceWon = 50;
inline constexpr int kSoftWon = 100;
}  // namespace battle
// The live events: the list function (the title's running events and the player's active event with
// its fights), the world's member holding the events and the player's progress record.
namespace live_event {
inline constexpr const char* kListFunction = "getLiveEvents";
inline constexpr const char* kWorldEvents = "liveEvents";
inline constexpr const char* kProgress = "liveEventProgress";
inline constexpr const char* kActive = "activeLiveEvent";
inline constexpr const char* kEventId = "liveEventId";
inline constexpr const char* kPlays = "numberPlays";
inline constexpr const char* kResults = "results";
}  // namespace live_event
// A fighter's items: its unlock (one member, the unlock item's catalog id; the title's unlock records map
// it to the fighter and the count it takes), a card crafted into its inventory (the fighter's instance id
// and the card's catalog id; the title's craft cost is paid in soft currency), a card taken out of it
// (the fighter's and the card item's instance ids) and its masteries (the
// fighter's instance id; the answer is the mastery record, "guid" and "masteryIds").
namespace fighter_items {
inline constexpr const char* kUnlockFunction = "unlockFighter";
inline constexpr const char* kUnlockKey = "unlockItemId";
inline constexpr const char* kUnlocks = "fighterUnlocks";
inline constexpr const char* kUnlockFighter = "fighter";
inline constexpr const char* kUnlockCount = "count";
inline constexpr const char* kCraftFunction = "craftCard";
inline constexpr const char* kCraftFighter = "instanceId";
inline constexpr const char* kCraftCard = "cardItemId";
inline constexpr const char* kCraftCost = "cardCraftCost";
// A card taken out of the fighter's inventory: the fighter's instance id and the card item's.
inline constexpr const char* kRemoveFunction = "removeCard";
inline constexpr const char* kRemoveFighter = "instanceId";
inline constexpr const char* kRemoveCard = "cardInstanceId";
inline constexpr const char* kMasteriesFunction = "getFighterMasteries";
inline constexpr const char* kMasteriesFighter = "instanceId";
inline constexpr const char* kMasteries = "fighterMasteries";
// The mastery purchase: the fighter's instance id and the group and option mastery ids as decimal texts.
// The title's option records give each option's group, switch cost and highest rank; a fighter's class
// currency is by catalog item (the secondary currency when the title names none).
inline constexpr const char* kBuyMasteryFunction = "buyUnitMastery";
inline constexpr const char* kBuyMasteryFighter = "unitInstanceId";
inline constexpr const char* kBuyMasteryGroup = "masteryId";
inline constexpr const char* kBuyMasteryOption = "optionMasteryId";
inline constexpr const char* kMasteryOptions = "masteryOptions";
inline constexpr const char* kOptionGroup = "group";
inline constexpr const char* kOptionCost = "cost";
inline constexpr const char* kOptionMaxRank = "maxRank";
inline constexpr const char* kClassCurrencies = "fighterClassCurrencies";
// The answer's two records: the fighter's state and its mastery record.
inline constexpr const char* kBoughtUnit = "unit";
inline constexpr const char* kBoughtMasteries = "unitMastery";
}  // namespace fighter_items
// Small requests: a text request (one member) and a signal (no parameter); neither answer is read.
namespace requests {
inline constexpr const char* kTextFunction = "sendClientText";
inline constexpr const char* kTextMember = "text";
inline constexpr const char* kSignalFunction = "sendClientSignal";
// A developer account's text request that grants a fighter: the prefix, then the fighter's metadata id
// in decimal (the catalog's "Fighter" item whose custom data names that id).
inline constexpr const char* kGrantFighterCommand = "grantFighter ";
inline constexpr const char* kFighterItemClass = "Fighter";
inline constexpr const char* kFighterMetadataId = "metadataId";
}  // namespace requests
// The shop purchase: count, price, currency code and the offer's catalog item id; the answer is the
// list of granted items.
namespace shop {
inline constexpr const char* kFunction = "purchaseShopItem";
inline constexpr const char* kCount = "count";
inline constexpr const char* kPrice = "price";
inline constexpr const char* kCurrency = "currency";
inline constexpr const char* kItemId = "itemId";
}  // namespace shop
// The challenge mode: the opponents' renewal (one flag) and list, the defending team's save (its
// fighters' instance ids; the answer names the team), the dojo status, the defence rewards and the
// counters (one dictionary of three keys). Other players' dojos and the rewards are world records.
namespace challenge {
inline constexpr const char* kRenewFunction = "renewDojoOpponents";
inline constexpr const char* kRenewFlag = "paid";
inline constexpr const char* kDefenceSaveFunction = "saveDefenceTeam";
inline constexpr const char* kDefenceMembers = "instanceIds";
inline constexpr const char* kDefenceTeamId = "teamId";
inline constexpr const char* kStatusFunction = "getDojoStatus";
inline constexpr const char* kCollectFunction = "collectDojoRewards";
inline constexpr const char* kCountsFunction = "getChallengeCounts";
inline constexpr const char* kCounts = "counts";
inline constexpr const char* kFightsKey = "fights";
inline constexpr const char* kWinsKey = "wins";
inline constexpr const char* kRenewalsKey = "renewals";
// World members: the dojos of other players, the defence status and the defence reward items.
inline constexpr const char* kOtherDojos = "otherDojos";
inline constexpr const char* kStatus = "dojoStatus";
inline constexpr const char* kDefenceRewards = "defenceRewards";
// An offered dojo's member naming the chest (a catalog item id) that a won fight against it grants.
inline constexpr const char* kWinReward = "reward_win";
// What a paid renewal costs, in the primary currency; how many opponents a renewal offers.
inline constexpr int kRenewPrice = 5;
inline constexpr int kOpponentCount = 3;
}  // namespace challenge
// The friend list: friends and suggested players (each a list of friend records), adding and removing
// a friend and the end of a challenge run (each one id member). Friends lent a fighter cool down.
namespace friends {
inline constexpr const char* kFriendsFunction = "getFriends";
inline constexpr const char* kSuggestionsFunction = "getFriendSuggestions";
inline constexpr const char* kAddFunction = "addFriend";
inline constexpr const char* kRemoveFunction = "removeFriend";
inline constexpr const char* kChallengeEndFunction = "endChallenge";
inline constexpr const char* kId = "id";
// World members: the friends a player starts with and the players offered as friends.
inline constexpr const char* kFriends = "friends";
inline constexpr const char* kSuggestions = "suggestions";
// The store item whose remaining uses, less one, are the free friend slots.
inline constexpr const char* kSlotItemId = "friend_slot";
inline constexpr int kMaxFriends = 6;
// How long a friend whose fighter fought in a challenge stays cooling down, in milliseconds.
inline constexpr long long kCoolDownMs = 4LL * 60 * 60 * 1000;
}  // namespace friends
// The custom backend's achievement status: one read route whose payload lists the status records.
namespace achievement_sync {
inline constexpr const char* kPath = "/achievements/status";
inline constexpr const char* kAchievements = "achievements";
}  // namespace achievement_sync
// Chests opened with a key bought on the spot: the key query (one member; the reply's two, the key's
// item id first, then an error text or null), the opening (two members), and the world's table of the
// key item that opens each chest. Keys are sold for the premium currency.
namespace chests {
inline constexpr const char* kKeyFunction = "getChestKey";
inline constexpr const char* kChestMember = "chestInstanceId";
inline constexpr const char* kReplyKey = "keyItemId";
inline constexpr const char* kReplyError = "error";
inline constexpr const char* kOpenFunction = "openChestWithKey";
inline constexpr const char* kKeyMember = "keyInstanceId";
inline constexpr const char* kKeys = "chestKeys";
inline constexpr const char* kKeyCurrency = currency::kPrimaryCode;
}  // namespace chests
// The quantity purchase: several copies of a store offer at its unit price; it answers the granted
// records. (The shop purchase is shop::kFunction.)
namespace purchases {
inline constexpr const char* kQuantityFunction = "purchaseItemQuantity";
inline constexpr const char* kItem = "itemId";
inline constexpr const char* kCount = "count";
inline constexpr const char* kAmount = "amount";
inline constexpr const char* kPrice = "price";
inline constexpr const char* kCurrency = "currencyCode";
// More copies than one purchase may ask for.
inline constexpr int kMaxCopies = 99;
}  // namespace purchases
// The custom backend's leaderboards: a POST to the prefix and an endpoint name, whose body names the
// board and a count of entries from a start position (0 the top). The own-entry endpoint answers the
// player's entry; the others the board's entries in order. The statistic is the experience balance.
namespace leaderboard {
inline constexpr const char* kRoutePrefix = "/leaderboard/";
inline constexpr const char* kTopEndpoint = "top";
inline constexpr const char* kOwnEndpoint = "player";
inline constexpr const char* kBoardKey = "board";
inline constexpr const char* kCountKey = "count";
inline constexpr const char* kStartKey = "start";
inline constexpr const char* kWeeklyBoard = "weekly";
inline constexpr const char* kStatisticCode = battle::kExperienceCode;
inline constexpr const char* kEntries = "Leaderboard";
inline constexpr const char* kPlayerId = "PlayFabId";
inline constexpr const char* kStatValue = "StatValue";
inline constexpr const char* kPosition = "Position";
inline constexpr const char* kDisplayName = "DisplayName";
// More entries than one request may ask for.
inline constexpr int kMaxCount = 100;
}  // namespace leaderboard
}  // namespace platform::backend::title_contract
