#pragma once
// The game-server service of the client: it owns the client's copy of the player's data, resolves the
// backend interfaces every request leaves through, starts the mode services and runs the load chain
// that fills the player's data after login (skipped offline). The screens' calls that grant items go to
// the server themselves; a handler set through a set_*Handler hook takes a call over (tests, tools).
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/backend/playfab/store_item.h"
#include "game/data/api_error.h"
#include "game/data/reward_record.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"

class InventoryItem;
class AchievementService;
class BattleResult;
struct BattleResultRecord;
struct FightResultRecord;
class ChallengeService;
class ICloudScriptTransport;
class IInventoryService;
class IItemCatalog;
class IKeyValueService;
class IProductRegistry;
class IStoreService;
class InventoryIndex;
class LiveEventService;
class MainDataService;
class MemberListService;
class OwnedUnitModel;
class StoryService;
class UserDataStore;
struct FighterDeckRecord;
struct FighterStateRecord;

class ApiService : public Service {
public:
    using UnitCallback = std::function<void(const std::shared_ptr<OwnedUnitModel>&)>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using ActivateUnitItemHandler =
        std::function<void(const std::shared_ptr<OwnedUnitModel>&, UnitCallback, ErrorCallback)>;
    using CraftCardHandler = std::function<void(const std::string& fighterInstanceId,
                                                const std::string& cardItemId, std::function<void()>,
                                                ErrorCallback)>;

    using GrantedCallback = std::function<void(const std::any& result)>;
    using DoneCallback = std::function<void()>;
    using ProcessGrantedItemsHandler = std::function<void(const std::vector<RewardRecord>&, GrantedCallback,
                                                          ErrorCallback, const std::string& context)>;
    using RefreshInventoryThenWalletHandler =
        std::function<void(const std::any& value, int kind, DoneCallback, ErrorCallback)>;
    using ResultHandler = std::function<void(const nlohmann::ordered_json& result)>;
    using States = std::map<std::string, FighterStateRecord>;

    // The game modes; they also index the team slots.
    static constexpr int kStoryMode = 0;
    static constexpr int kChallengeMode = 1;
    static constexpr int kLiveEventMode = 2;

    // Cloud-script functions of the load chain.
    static constexpr const char* kFighterStatesFunction =
        platform::backend::title_contract::load_chain::kFighterStates;
    static constexpr const char* kDojoFunction = platform::backend::title_contract::load_chain::kDojo;
    static constexpr const char* kStoryProgressFunction =
        platform::backend::title_contract::load_chain::kStoryProgress;
    // Cloud-script functions of the list sync, and the member of the batch call's parameter.
    static constexpr const char* kFirstMaintenanceFunction =
        platform::backend::title_contract::list_sync::kFirstMaintenance;
    static constexpr const char* kSecondMaintenanceFunction =
        platform::backend::title_contract::list_sync::kSecondMaintenance;
    static constexpr const char* kFirstFetchFunction =
        platform::backend::title_contract::list_sync::kFirstFetch;
    static constexpr const char* kFirstUploadFunction =
        platform::backend::title_contract::list_sync::kFirstUpload;
    static constexpr const char* kSecondFetchFunction =
        platform::backend::title_contract::list_sync::kSecondFetch;
    static constexpr const char* kSecondUploadFunction =
        platform::backend::title_contract::list_sync::kSecondUpload;
    static constexpr const char* kBatchMember = platform::backend::title_contract::list_sync::kBatchMember;
    static constexpr std::size_t kBatchSize = 10;

    // Offers priced in this code are the real-money products.
    static constexpr const char* kProductCurrencyCode = "RM";

    // Hub events the service and its endpoints broadcast.
    static constexpr const char* kBattleFinishedEvent = "ApiService.BattleFinished";
    // Payload: std::shared_ptr<RewardSummary>.
    static constexpr const char* kRewardsGrantedEvent = "ApiService.RewardsGranted";
    static constexpr const char* kFightRewardsEvent = "ApiService.FightRewards";
    static constexpr const char* RefreshEventA = "ApiService.RefreshInventory";
    static constexpr const char* RefreshEventB = "ApiService.RefreshUnits";
    static constexpr const char* RefreshEventC = "ApiService.RefreshChests";

    using ItemHandler =
        std::function<void(const std::shared_ptr<InventoryItem>&, DoneCallback, ErrorCallback)>;
    using KeyHandler =
        std::function<void(const std::shared_ptr<InventoryItem>& chest,
                           const std::shared_ptr<InventoryItem>& key, DoneCallback, ErrorCallback)>;
    using InstanceHandler = std::function<void(const std::string& instanceId, DoneCallback, ErrorCallback)>;
    using ClaimHandler = std::function<void(const std::string& id, int kind, DoneCallback, ErrorCallback)>;

    static constexpr const char* kNoHandler = "ApiService: no server connection is set up";
    static constexpr const char* kLoadFailed = "ApiService: the player's data did not load: ";
    static constexpr const char* kBadReply = "ApiService: the reply of {0} cannot be read: {1}";
    static constexpr const char* kBadCardMetadata =
        "ApiService: card {0} has a metadata id that is no number: {1}";
    static constexpr const char* kNoProductPrices = "ApiService: a store offer has no definition";
    static constexpr const char* kBatchEntryLog = "ApiService: list sync entry ";
    static constexpr const char* kBatchSentLog = "ApiService: list sync entries sent: ";

    // The registered service; without one, the process-wide service the screens' calls fall back on.
    static ApiService& Instance();

    ApiService();
    ~ApiService() override;

    // Null before Init.
    UserDataStore* get_UserData() const { return UserData.get(); }
    ICloudScriptTransport* get_Transport() const { return Transport; }
    IKeyValueService* get_KeyValueApi() const { return KeyValueApi; }
    bool get_IsOffline() const { return IsOffline; }

    // Creates the player's data, resolves the backend interfaces (the locator's exception when one is
    // missing, before any mode service is touched), starts the mode services and, online, the load
    // chain. Offline the data is loaded at once, empty, and nothing is sent.
    void Init(bool offline);

    // -- The load chain; its on-error logs the text and opens the fatal box that quits. --
    void StartLoading();
    void LoadCatalog(DoneCallback onComplete, ErrorCallback onError);
    void LoadStoreItems(DoneCallback onComplete, ErrorCallback onError);
    void LoadInventory(DoneCallback onComplete, ErrorCallback onError);
    // Stores the index and rebuilds the lists derived from it; existing fighters stay as they are.
    void ApplyInventory(const std::shared_ptr<InventoryIndex>& index);
    void AddNewUnits(const InventoryIndex& index);
    void UpdateEquipment(const InventoryIndex& index);
    void UpdateChests(const InventoryIndex& index);
    void RefreshEquipment();
    void LoadFighterStates(DoneCallback onComplete, ErrorCallback onError);
    void RequestFighterStates(std::function<void(const States&)> onStates, ErrorCallback onError);
    void RestoreSelection();
    void RequestOpponents(DoneCallback onComplete, ErrorCallback onError);
    void RequestDojo(DoneCallback onComplete, ErrorCallback onError);
    void RequestStoryProgress(DoneCallback onComplete, ErrorCallback onError);
    // The catalog ids of the offers priced in the product code go to the product registry.
    void RegisterProducts(const std::vector<StoreItem>& offers);

    // One cloud-script call in the service's shape. A result the handler cannot read (it throws)
    // reaches onError with the reason instead of leaving the caller waiting.
    void Call(const std::string& function, nlohmann::ordered_json parameter, ResultHandler onResult,
              ErrorCallback onError, RetryPolicy retry) const;
    // The same through any transport, for the services the load chain starts.
    static void Send(ICloudScriptTransport& transport, const std::string& function,
                     nlohmann::ordered_json parameter, ResultHandler onResult, ErrorCallback onError,
                     RetryPolicy retry);
    // The server-error box; closing it sends the call again.
    static const RetryPolicy& ServerErrorPolicy();

    // -- List sync: four exchanges one after another, every failure ignored, nothing reported. --
    void StartListSync();
    void RunListSync(std::size_t step = 0);
    void RunSingleCall(const std::string& function, DoneCallback onFinished);
    void FetchAndUpload(const std::string& fetchFunction, const std::string& uploadFunction,
                        DoneCallback onFinished);
    void UploadInBatches(const std::string& function, std::shared_ptr<const nlohmann::ordered_json> entries,
                         DoneCallback onFinished, std::size_t batchIndex = 0, std::size_t sent = 0);

    // Loads the fighter's card inventory and masteries (the member lists first while its deck state is
    // clear), then hands the fighter on. Unless forced, a fighter loaded already is handed on at once.
    // The last argument is unused (kept for the callers' argument order).
    void ActivateUnitItem(const std::shared_ptr<OwnedUnitModel>& unit, UnitCallback onDone,
                          ErrorCallback onError, bool force = false, int unused = 0);
    // Sends the granted items to the server (the context names the occasion for the reports); done gets
    // the list the server finally granted (a std::vector<RewardRecord> in the any), then the granted
    // currencies are reported.
    void ProcessGrantedItems(const std::vector<RewardRecord>& items, GrantedCallback onDone,
                             ErrorCallback onError, const std::string& context);
    // Reads the inventory, then refreshes the wallet; only then applies the inventory, tells the user
    // data which items were granted (the value's std::vector<RewardRecord>, none for another value),
    // broadcasts the rewards-granted summary of that kind and context, and runs done. A failure of either
    // read applies nothing.
    void RefreshInventoryThenWallet(const std::any& value, int kind, DoneCallback onDone,
                                    ErrorCallback onError, std::optional<std::string> context = std::nullopt);
    // The developer panel's reload: the inventory, then the wallet, read again; a failure only logs.
    void ReloadAll();

    // -- The end of a battle. --
    using HealthCallback = std::function<void(std::int32_t hp, bool knockedOut, double timeStamp)>;
    static constexpr const char* kHealthFunction = platform::backend::title_contract::battle::kHealthFunction;
    static constexpr const char* kBattleResultFunction =
        platform::backend::title_contract::battle::kResultFunction;
    static constexpr const char* kGrantedItemsFunction =
        platform::backend::title_contract::battle::kGrantedFunction;
    static constexpr const char* kFightContext = "fight";
    static constexpr const char* kFightSummaryFailed = "ApiService: the fight's rewards cannot be listed: ";
    static constexpr const char* kSummaryFailed = "ApiService: the granted items cannot be listed: ";
    static constexpr const char* kIncompleteMatch = "ApiService: the battle has no player and opponent";
    static constexpr const char* kNoModeRecord = "ApiService: the battle lacks the record of its mode ";
    static constexpr std::int32_t kFightSource = 1;

    // Announces the end of the battle; unless the match mode is 2 (then nothing more runs, no callback),
    // syncs the fighter's health into the match and submits the result.
    void FinishBattle(const std::shared_ptr<BattleResult>& result, DoneCallback onSuccess,
                      ErrorCallback onError);
    void SyncFighterHealth(const std::shared_ptr<BattleResult>& result, HealthCallback onSynced,
                           ErrorCallback onError);
    // Sends the record, then: the mode's service, the fight-rewards event, the granted items, the
    // refresh (the live-event state first for a live-event battle) and the fight's grant report.
    void SubmitBattleResult(const std::shared_ptr<BattleResult>& result, DoneCallback onSuccess,
                            ErrorCallback onError);
    // std::invalid_argument for a match without both entries or without its mode's record.
    static BattleResultRecord BuildBattleResultRecord(const BattleResult& result);
    void ApplyModeResult(std::int32_t matchType, const FightResultRecord& fight);
    // Payload of the fight-rewards event: (summary, match type, fight currency, experience before).
    static void BroadcastFightRewards(const std::vector<RewardRecord>& fightGranted, std::int32_t matchType,
                                      const std::map<std::string, std::int32_t>& fightCurrency,
                                      std::int32_t experience);
    static void BroadcastRewards(const std::vector<RewardRecord>& granted, std::int32_t source,
                                 std::any context);
    // -- Small requests; no retry, errors dropped. --
    static constexpr const char* kTextFunction = platform::backend::title_contract::requests::kTextFunction;
    static constexpr const char* kSignalFunction =
        platform::backend::title_contract::requests::kSignalFunction;
    // Done runs once the server answered; a failure runs nothing.
    void SendTextRequest(const std::string& text, DoneCallback onDone);
    void SendSignal();
    // With refresh, the inventory-then-wallet refresh of the list; without, done at once.
    void RefreshIfAsked(const std::vector<RewardRecord>& granted, int source, bool refresh,
                        std::function<void(const std::vector<RewardRecord>&)> onDone, ErrorCallback onError);

    // The std::vector<RewardRecord> the value holds; none for another value.
    static std::vector<RewardRecord> GrantedListOf(const std::any& value);
    // The granted lists of a fight result keep their origin chains.
    static std::vector<RewardRecord> ReadRewards(const nlohmann::ordered_json& result, const char* member);

    // -- Inventory, chests, offers and containers. --
    using GrantedListCallback = std::function<void(const std::vector<RewardRecord>&)>;
    static constexpr const char* kChestKeyFunction = platform::backend::title_contract::chests::kKeyFunction;
    static constexpr const char* kOpenChestFunction =
        platform::backend::title_contract::chests::kOpenFunction;
    static constexpr const char* kQuantityPurchaseFunction =
        platform::backend::title_contract::purchases::kQuantityFunction;
    // Keys and repurchased items are paid in this code.
    static constexpr const char* kKeyCurrencyCode = platform::backend::title_contract::chests::kKeyCurrency;
    static constexpr const char* kPurchaseContext = "purchase";
    static constexpr const char* kChestKeyContext = "chest_key";
    static constexpr const char* kContainerContext = "container";
    static constexpr std::int32_t kQuantitySource = 0;
    static constexpr std::int32_t kChestSource = 2;
    static constexpr const char* kNoItem = "ApiService: no item was given";
    static constexpr const char* kNoKeyOffer = "ApiService: no offer sells the chest's key";
    static constexpr const char* kNoKeyBought = "ApiService: the key purchase granted nothing";
    static constexpr const char* kNoItemOffer = "ApiService: no offer sells the item";
    static constexpr const char* kNothingRebought = "ApiService: the item's purchase granted nothing";

    // Opens the chest with a key bought on the spot: the key query, the key's purchase (processed, not
    // refreshed), then the opening with the first key bought.
    void UseInventoryItem(const std::shared_ptr<InventoryItem>& item, DoneCallback onDone,
                          ErrorCallback onError);
    // Opens the chest with one use of the key; its contents are processed and refreshed (the chest's
    // catalog id as the context), then done, then the three refresh events in order.
    void OpenChestWithKey(const std::string& chestInstanceId, const std::string& keyInstanceId,
                          const std::string& chestItemId, DoneCallback onDone, ErrorCallback onError);
    void OpenChestWithKey(const std::shared_ptr<InventoryItem>& chest,
                          const std::shared_ptr<InventoryItem>& key, DoneCallback onDone,
                          ErrorCallback onError);
    // Buys the offer in the code; success gets the processed list. With refresh, the inventory and wallet
    // are read first and the spent currency is reported after success. No store id: the store service's.
    void PurchaseOffer(const StoreItem& offer, const std::string& currencyCode, std::int32_t source,
                       bool refresh, GrantedListCallback onSuccess, ErrorCallback onError,
                       const std::string& context, const std::optional<std::string>& storeId = std::nullopt);
    // Buys the item again from the first offer of its catalog id in the key code. A purchase that grants
    // nothing is logged and ends there; otherwise the inventory, two refresh events, then the wallet.
    void PurchaseOfferForItem(const std::shared_ptr<InventoryItem>& item, DoneCallback onSuccess,
                              ErrorCallback onError);
    // Unlocks the container; its contents are processed and refreshed, then the second refresh event.
    void UnlockContainer(const std::shared_ptr<InventoryItem>& item, DoneCallback onSuccess,
                         ErrorCallback onError);
    void RefreshInventory(DoneCallback onDone, ErrorCallback onError);
    // Spends one use of a consumable item, then reads the inventory again so its count shows; chests go
    // through UseInventoryItem.
    void ConsumeItem(const std::shared_ptr<InventoryItem>& item, DoneCallback onDone, ErrorCallback onError);
    // Buys the amount at the offer's unit price; the list is refreshed (not processed), then success,
    // then the spending is reported.
    void PurchaseItemQuantity(const StoreItem& offer, std::int32_t amount, const std::string& currencyCode,
                              GrantedListCallback onSuccess, ErrorCallback onError);
    // The first offer of the store items whose definition has that catalog id; null for none.
    const StoreItem* FindOffer(const std::string& itemId) const;
    // Hands a chest that found no open slot back to the server.
    void ReleaseChest(const std::string& instanceId, DoneCallback onDone, ErrorCallback onError);

    // -- The shop purchase. --
    static constexpr const char* kShopFunction = platform::backend::title_contract::shop::kFunction;
    static constexpr const char* kShopContext = "shop_purchase";
    static constexpr const char* kNoOfferDefinition = "ApiService: the offer has no catalog definition";
    // Buys count of the offer at its price in the currency; the server's grant goes back for processing.
    // With refresh the inventory and wallet are read again (the summary gets the source), then success
    // runs and the spending is reported; without, success runs at once and nothing is reported.
    void PurchaseShopItem(const StoreItem& offer, std::int32_t count, const std::string& currency,
                          bool refresh, std::int32_t source, GrantedListCallback onSuccess,
                          ErrorCallback onError);

    // Claims the reward of a completed achievement through the custom backend; the granted items are
    // processed and the inventory and wallet refreshed (the source names the screen) before done runs. An
    // HTTP error shows its body in the error box and never reaches onError; a transport failure opens the
    // server-error box, whose closing sends the claim again.
    void ClaimAchievementReward(const std::string& achievementId, int kind, DoneCallback onDone,
                                ErrorCallback onError);

    // -- Fighter items and preloads (api_service_misc.cpp). --
    static constexpr const char* kClaimPath = platform::backend::title_contract::achievement_claim::kRoute;
    static constexpr const char* kClaimKey =
        platform::backend::title_contract::achievement_claim::kAchievementId;
    static constexpr const char* kAchievementContext = "achievement_reward";
    static constexpr const char* kClaimServerError = "The reward could not be claimed. Please try again.";
    static constexpr const char* kNoWebClient = "ApiService: no web request client is set up";
    static constexpr const char* kUnlockFunction =
        platform::backend::title_contract::fighter_items::kUnlockFunction;
    static constexpr const char* kCraftFunction =
        platform::backend::title_contract::fighter_items::kCraftFunction;
    static constexpr const char* kMasteriesFunction =
        platform::backend::title_contract::fighter_items::kMasteriesFunction;
    static constexpr const char* kAlreadyActiveLog = "ApiService: the fighter's items are loaded already: ";
    static constexpr const char* kNoFighterItem = "ApiService: the fighter has no inventory item: ";
    static constexpr const char* kFirstPortraitGroup = "portraits_main";
    static constexpr const char* kSecondPortraitGroup = "portraits_extra";
    static constexpr std::int32_t kItemSource = 2;

    // Unlocks the fighter of that unlock item; the granted fighter is in the refreshed inventory when
    // onSuccess runs.
    void UnlockFighter(const std::string& unlockKey, DoneCallback onSuccess, ErrorCallback onError);
    // Crafts the card into the fighter's inventory; the reply is not read.
    void CraftCard(const std::string& fighterInstanceId, const std::string& cardItemId,
                   DoneCallback onSuccess, ErrorCallback onError);
    // No server work: the two portrait groups one after the other, then done.
    static void PreloadPortraits(DoneCallback onDone);
    // No server work: the resource cache's sprite preload, then done.
    static void PreloadResources(DoneCallback onDone);

    void set_ClaimAchievementRewardHandler(ClaimHandler handler) { claimAchievement_ = std::move(handler); }
    void set_UseInventoryItemHandler(ItemHandler handler) { useInventoryItem_ = std::move(handler); }
    void set_OpenChestWithKeyHandler(KeyHandler handler) { openChestWithKey_ = std::move(handler); }
    void set_ReleaseChestHandler(InstanceHandler handler) { releaseChest_ = std::move(handler); }
    void set_ProcessGrantedItemsHandler(ProcessGrantedItemsHandler handler) {
        processGrantedItems_ = std::move(handler);
    }
    void set_RefreshInventoryThenWalletHandler(RefreshInventoryThenWalletHandler handler) {
        refreshInventoryThenWallet_ = std::move(handler);
    }
    void set_ActivateUnitItemHandler(ActivateUnitItemHandler handler) {
        activateUnitItem_ = std::move(handler);
    }
    void set_CraftCardHandler(CraftCardHandler handler) { craftCard_ = std::move(handler); }

    // The deck step of a server fighter record: the deck's card texts read as card ids (a text that
    // is not a whole decimal id is skipped) and the deck built into the fighter.
    static void AddFighterDeck(OwnedUnitModel& fighter, const FighterDeckRecord& deck);
    // The card ids of the catalog's card definitions of those item ids, in order. An id the catalog
    // lacks (or that is no card) throws the catalog's std::out_of_range; a metadata id that is not a
    // decimal number throws std::invalid_argument.
    static std::vector<std::int32_t> CatalogIdsToCardIds(const IItemCatalog& catalog,
                                                         const std::vector<std::string>& ids);
    // A team copy's deck: its cards are catalog item ids.
    static void AddDeckToUnit(const IItemCatalog& catalog, OwnedUnitModel& fighter,
                              const FighterDeckRecord& deck);

private:
    static void OnChainError(const std::string& error);
    // The caller's error callback for a backend call, dropped once this service is gone.
    ApiErrorCallback ErrorWhileAlive(ErrorCallback onError) const;
    // Replies are read before anything changes: null or another kind is as unreadable as bad members.
    static void RequireObject(const nlohmann::ordered_json& result, const char* what);
    // A granted list's reply (an array, or its JSON text); the record reader's error when it is none.
    static std::vector<RewardRecord> ParseGrantedList(const nlohmann::ordered_json& result);
    template <class T>
    static T& Required(T* service, const char* what) {
        if (!service) throw std::runtime_error(std::string("ApiService: no ") + what + " is set up");
        return *service;
    }

    ActivateUnitItemHandler activateUnitItem_;
    CraftCardHandler craftCard_;
    ProcessGrantedItemsHandler processGrantedItems_;
    RefreshInventoryThenWalletHandler refreshInventoryThenWallet_;
    ItemHandler useInventoryItem_;
    KeyHandler openChestWithKey_;
    InstanceHandler releaseChest_;
    ClaimHandler claimAchievement_;

public:
    std::unique_ptr<UserDataStore> UserData;
    IKeyValueService* KeyValueApi = nullptr;
    ICloudScriptTransport* Transport = nullptr;
    IInventoryService* InventoryApi = nullptr;
    IStoreService* StoreApi = nullptr;
    IProductRegistry* ProductRegistry = nullptr;
    StoryService* Story = nullptr;
    ChallengeService* Challenge = nullptr;
    LiveEventService* LiveEvents = nullptr;
    MemberListService* MemberLists = nullptr;
    AchievementService* Achievements = nullptr;
    MainDataService* MainData = nullptr;
    bool IsOffline = false;
};
