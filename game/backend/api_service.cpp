/*
 * Wires the backend services together and fills the shared UserDataStore through a chain of
 * asynchronous requests. Init looks up the services and, when online, starts the chain; every step
 * begins in the completion callback of the one before, so later steps can rely on data stored
 * earlier. IsLoaded turns true at the end of that chain, or at once when offline. Requests to
 * cloud functions pass through Call, which drops answers once this service is gone, and Send,
 * which turns exceptions into error callbacks. A separate list sync runs its steps in turn and
 * carries on past failures.
 */
#include "game/backend/api_service.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "game/backend/duration_item.h"
#include "game/backend/playfab/i_inventory_service.h"
#include "game/backend/playfab/i_key_value_service.h"
#include "game/backend/playfab/i_product_registry.h"
#include "game/backend/playfab/i_store_service.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/achievement_service.h"
#include "game/backend/services/card_service.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/fighter_level_service.h"
#include "game/backend/services/flow_step_ticker.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/member_list_service.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/data/fighter_deck_cards.h"
#include "game/data/fighter_item_model.h"
#include "game/data/fighter_record.h"
#include "game/data/fighter_state_record.h"
#include "game/data/gear_item.h"
#include "game/data/inventory_index.h"
#include "game/data/metadata_item_def.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "game/data/timed_activity.h"
#include "game/data/unit_item.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "platform/backend/record_json.h"
#include "platform/core/text_format.h"

namespace {

using Json = nlohmann::ordered_json;

// The index the inventory service keeps, shared; a copy of its items when it is not shared.
std::shared_ptr<InventoryIndex> Shared(InventoryIndex& index) {
    // The index arrives by reference. weak_from_this yields an empty pointer when no shared_ptr
    // owns it, where shared_from_this would throw.
    if (std::shared_ptr<InventoryIndex> shared = index.weak_from_this().lock()) return shared;
    return std::make_shared<InventoryIndex>(index.All());
}

// A vector of derived pointers does not convert to a vector of base pointers, so the elements are
// converted one by one. The items themselves are shared, not copied.
template <class T>
UserDataStore::Items AsItems(const std::vector<std::shared_ptr<T>>& typed) {
    return UserDataStore::Items(typed.begin(), typed.end());
}

}  // namespace

// The locator is asked on every call, so a service registered later takes over from the fallback.
// The fallback is built on the first call that finds none registered and is then reused.
ApiService& ApiService::Instance() {
    if (ApiService* registered = ServiceLocator::Find<ApiService>()) return *registered;
    static ApiService fallback;
    return fallback;
}

ApiService::ApiService() = default;
ApiService::~ApiService() = default;

void ApiService::Init(bool offline) {
    IsOffline = offline;
    // Created before the services below are initialised, as several of them receive a reference to
    // it. A second Init replaces the store, and references to the old one end with it.
    UserData = std::make_unique<UserDataStore>();
    KeyValueApi = &ServiceLocator::Get<IKeyValueService>();
    Transport = &ServiceLocator::Get<ICloudScriptTransport>();
    InventoryApi = &ServiceLocator::Get<IInventoryService>();
    StoreApi = &ServiceLocator::Get<IStoreService>();
    ProductRegistry = &ServiceLocator::Get<IProductRegistry>();

    Story = &Required(StoryService::Instance(), "story service");
    Story->Init(*UserData);
    // Transport and KeyValueApi must be set by now: the Init calls from here on are handed
    // references to them.
    Challenge = &ChallengeService::Instance();
    Challenge->Init(*Transport, TeamService::Instance());
    LiveEvents = &LiveEventService::Get();
    LiveEvents->Init();
    MemberLists = &MemberListService::Instance();
    MemberLists->Init(*Transport, *KeyValueApi);
    Achievements = &Required(AchievementService::Instance(), "achievement service");
    MainData = &MainDataService::Instance();
    // The level-up service sends through the same transport.
    if (FighterLevelService* levels = ServiceLocator::Find<FighterLevelService>()) levels->Init(*Transport);
    if (CardService* cards = ServiceLocator::Find<CardService>()) cards->Init(*Transport);

    // Offline, the services are connected but the loading chain is not started. IsLoaded is set so
    // that code waiting for the data can go on.
    if (offline) {
        UserData->IsLoaded.set_Value(true);
        return;
    }
    Achievements->Init(*UserData);
    StartLoading();
}

// The common end of a failed start-up chain. The step that failed does not call its completion, so
// no later step runs and IsLoaded is not set.
void ApiService::OnChainError(const std::string& error) {
    DebugLog::LogError(kLoadFailed + error);
    ModelDialogs::ShowFatalErrorAndQuit();
}

// Runs main data, catalog, store items and inventory strictly in that order, each started by the
// previous one's completion. LoadInventory then carries on into the fighter states and the rest of
// the chain.
void ApiService::StartLoading() {
    const ErrorCallback onError = &ApiService::OnChainError;
    MainData->Init(*UserData,
                   WhileAlive(*this,
                              [this, onError] {
                                  LoadCatalog(WhileAlive(*this,
                                                         [this, onError] {
                                                             LoadStoreItems(
                                                                 WhileAlive(*this,
                                                                            [this, onError] {
                                                                                // The completion is empty because nothing is left to
                                                                                // do here: LoadFighterStates sets IsLoaded itself
                                                                                // before it calls back.
                                                                                LoadInventory([] {}, onError);
                                                                            }),
                                                                 onError);
                                                         }),
                                              onError);
                              }),
                   onError);
}

void ApiService::LoadCatalog(DoneCallback onComplete, ErrorCallback onError) {
    StoreApi->GetCatalog(WhileAlive(*this,
                                    [this, onComplete, onError](ItemCatalog& catalog) {
                                        // Shares ownership of the catalog instead of copying it,
                                        // so the catalog must already be held by a shared_ptr;
                                        // otherwise shared_from_this throws. RequestOpponents
                                        // needs this pointer later in the chain.
                                        UserData->Catalog = catalog.shared_from_this();
                                        if (onComplete) onComplete();
                                    }),
                         ErrorWhileAlive(onError), ServerErrorPolicy());
}

void ApiService::LoadStoreItems(DoneCallback onComplete, ErrorCallback onError) {
    StoreApi->GetStoreItems(WhileAlive(*this,
                                       [this, onComplete, onError](const std::vector<StoreItem>& offers) {
                                           // An offer that cannot be registered throws. The
                                           // exception becomes an error callback, and the store
                                           // items stay as they were, since they are assigned
                                           // after a successful registration.
                                           try {
                                               RegisterProducts(offers);
                                           } catch (const std::exception& e) {
                                               if (onError) onError(e.what());
                                               return;
                                           }
                                           // The offers belong to the caller, so the store gets
                                           // its own copy.
                                           UserData->StoreItems =
                                               std::make_shared<std::vector<StoreItem>>(offers);
                                           if (onComplete) onComplete();
                                       }),
                            ErrorWhileAlive(onError), ServerErrorPolicy());
}

void ApiService::LoadInventory(DoneCallback onComplete, ErrorCallback onError) {
    InventoryApi->GetOwnInventory(WhileAlive(*this,
                                             [this, onComplete, onError](InventoryIndex& index) {
                                                 // The try covers just the work on the inventory.
                                                 // LoadFighterStates is started after it and reports
                                                 // its own failures, so onError is not called twice
                                                 // for one cause.
                                                 try {
                                                     ApplyInventory(Shared(index));
                                                 } catch (const std::exception& e) {
                                                     if (onError) onError(e.what());
                                                     return;
                                                 }
                                                 // onComplete is passed on, not called here:
                                                 // LoadInventory counts as complete when the whole
                                                 // chain behind it has finished.
                                                 LoadFighterStates(onComplete, onError);
                                             }),
                                  ErrorWhileAlive(onError), ServerErrorPolicy());
}

void ApiService::ApplyInventory(const std::shared_ptr<InventoryIndex>& index) {
    // Stored before the derived lists are rebuilt. RefreshEquipment and LoadFighterStates later
    // read the index from here; a null index is stored too, but the lists are then left alone.
    UserData->Inventory.set_Value(index);
    if (!index) return;
    AddNewUnits(*index);
    UserData->SetFighterItems(AsItems(index->GetItemsOfType<FighterItemModel::UnlockItem>()));
    UpdateEquipment(*index);
    UpdateChests(*index);
}

// Adds a unit for items whose instance id no present unit has, and leaves the existing unit models
// as they are. With units a and b and an index of a, b and c, just c is added. Nothing is removed
// here.
void ApiService::AddNewUnits(const InventoryIndex& index) {
    for (const std::shared_ptr<UnitItem>& item : index.GetItemsOfType<UnitItem>()) {
        const std::string& id = item->InstanceId;
        const bool known = std::any_of(UserData->Units.begin(), UserData->Units.end(), [&](const auto& unit) {
            return unit && unit->get_InventoryInstance() && unit->get_InventoryInstance()->InstanceId == id;
        });
        // The null stands for the fighter state, which is not known yet; LoadFighterStates sets
        // the units again together with their states.
        if (!known) UserData->AddUnit(item, nullptr);
    }
}

void ApiService::UpdateEquipment(const InventoryIndex& index) {
    // Gear first, then the duration gear, each in index order.
    UserDataStore::Items equipment = AsItems(index.GetItemsOfType<GearItem>());
    // Both kinds are gathered into one list first, because SetEquipment is given the complete
    // equipment in a single call.
    for (const auto& item : index.GetItemsOfType<DurationItem>()) equipment.push_back(item);
    UserData->SetEquipment(equipment);
}

void ApiService::UpdateChests(const InventoryIndex& index) {
    std::vector<std::shared_ptr<TimedActivity>> chests = index.GetItemsOfType<TimedActivity>();
    // Orders chests by start time, earliest first. The sort is stable, so chests with equal times
    // keep their index order: A at 5, B at 3 and C at 5 become B, A, C.
    std::stable_sort(chests.begin(), chests.end(),
                     [](const auto& a, const auto& b) { return a->get_StartTime() < b->get_StartTime(); });
    UserData->SetChests(AsItems(chests));
}

// Rebuilds the equipment from the inventory already stored, without a request. Before the first
// inventory has arrived it does nothing.
void ApiService::RefreshEquipment() {
    const std::shared_ptr<InventoryIndex> index = UserData->Inventory.get_Value();
    if (index) UpdateEquipment(*index);
}

// The second half of loading: member lists, fighter states, team service, opponents, dojo, story
// progress. The nesting fixes the order, and the order matters: the dojo step reads the units set
// from the fighter states. Any step's failure goes to the one onError and ends the chain.
void ApiService::LoadFighterStates(DoneCallback onComplete, ErrorCallback onError) {
    MemberLists->LoadMemberLists(
        WhileAlive(
            *this,
            [this, onComplete, onError] {
                // The unit items are taken before the request, as the reply is applied to them.
                const std::shared_ptr<InventoryIndex> index = UserData->Inventory.get_Value();
                // With no inventory the list is empty, which leads to the fatal dialog below when
                // online.
                const UserDataStore::Items units =
                    index ? AsItems(index->GetItemsOfType<UnitItem>()) : UserDataStore::Items{};
                RequestFighterStates(
                    WhileAlive(
                        *this,
                        [this, units, onComplete, onError](const States& states) {
                            // The states are passed by pointer and live just for the duration of
                            // this callback, as they are a local of RequestFighterStates.
                            UserData->SetUnits(units, &states);
                            // An online player without a fighter cannot go on. The call does not
                            // end this callback, so the steps below must cope with an empty unit
                            // list; RestoreSelection returns at once in that case.
                            if (UserData->Units.get_Count() == 0 && !IsOffline)
                                ModelDialogs::ShowFatalErrorAndQuit();
                            // Searches the unit list, so it has to follow SetUnits.
                            RestoreSelection();
                            TeamService::Instance().Init(
                                *this,
                                WhileAlive(
                                    *this,
                                    [this, onComplete, onError] {
                                        RequestOpponents(
                                            WhileAlive(
                                                *this,
                                                [this, onComplete, onError] {
                                                    RequestDojo(
                                                        WhileAlive(
                                                            *this,
                                                            [this, onComplete, onError] {
                                                                RequestStoryProgress(
                                                                    WhileAlive(
                                                                        *this,
                                                                        [this, onComplete] {
                                                                            // Set before onComplete, so the caller's completion
                                                                            // already sees the data as loaded.
                                                                            UserData->IsLoaded.set_Value(
                                                                                true);
                                                                            if (onComplete) onComplete();
                                                                        }),
                                                                    onError);
                                                            }),
                                                        onError);
                                                }),
                                            onError);
                                    }),
                                onError);
                        }),
                    onError);
            }),
        onError);
}

// Reading the reply may throw. Send catches that, as well as anything onStates throws while it
// runs, and reports it through onError.
void ApiService::RequestFighterStates(std::function<void(const States&)> onStates, ErrorCallback onError) {
    Call(
        kFighterStatesFunction, nullptr,
        [onStates](const Json& result) {
            // Every model is built before the store changes, so a bad reply leaves the fighters as they were.
            const States states = platform::backend::RecordJson::Read<States>(result);
            if (onStates) onStates(states);
        },
        std::move(onError), ServerErrorPolicy());
}

void ApiService::RestoreSelection() {
    if (UserData->Units.get_Count() == 0) return;
    const int stored = UserData->SelectedFighterId.get_Value();
    // A negative id means that no choice is stored, so the first unit is selected. The empty list
    // was ruled out above, which makes the index 0 valid.
    if (stored < 0) {
        UserData->SelectUnit(UserData->Units[0]);
        return;
    }
    std::shared_ptr<OwnedUnitModel> match;
    for (const auto& unit : UserData->Units) {
        if (unit && unit->get_FighterId() == stored) {
            match = unit;
            break;
        }
    }
    // The first unit with the stored id wins. With fighters 3 and 7, a stored 7 selects the
    // second; a stored 9 matches none and passes a null pointer to SelectUnit.
    UserData->SelectUnit(match);
}

void ApiService::RequestOpponents(DoneCallback onComplete, ErrorCallback onError) {
    Call(ChallengeService::kOpponentsFunction, nullptr,
         WhileAlive(*this,
                    [this, onComplete](const Json& result) {
                        // The reply is turned back into text because the challenge service parses
                        // it itself. The catalog comes from LoadCatalog, so this request belongs
                        // after that step.
                        Challenge->LoadOpponentsFromText(result.dump(),
                                                         Required(UserData->Catalog.get(), "catalog"));
                        if (onComplete) onComplete();
                    }),
         std::move(onError), ServerErrorPolicy());
}

void ApiService::RequestDojo(DoneCallback onComplete, ErrorCallback onError) {
    Call(kDojoFunction, nullptr,
         WhileAlive(*this,
                    [this, onComplete](const Json& result) {
                        // Hands over the current units as the members for the defence team, so the
                        // fighters must be loaded before this reply is handled.
                        const DojoTeam::Members fighters(UserData->Units.begin(), UserData->Units.end());
                        Challenge->get_State().LoadDefenceTeam(result.dump(), fighters);
                        if (onComplete) onComplete();
                    }),
         std::move(onError), ServerErrorPolicy());
}

// The last request of the loading chain. The progress is applied to the store before onComplete
// runs, and the caller's completion then marks the data as loaded.
void ApiService::RequestStoryProgress(DoneCallback onComplete, ErrorCallback onError) {
    Call(kStoryProgressFunction, nullptr,
         WhileAlive(*this,
                    [this, onComplete](const Json& result) {
                        Story->ApplyProgress(*UserData, result.dump());
                        if (onComplete) onComplete();
                    }),
         std::move(onError), ServerErrorPolicy());
}

// Collects the item ids of offers that have a price in kProductCurrencyCode and skips the others.
// Registration happens after the loop, so an offer without a definition throws before any product
// is registered.
void ApiService::RegisterProducts(const std::vector<StoreItem>& offers) {
    std::vector<std::string> products;
    for (const StoreItem& offer : offers) {
        if (!offer.get_Definition()) throw std::runtime_error(kNoProductPrices);
        const std::vector<std::string>& codes = offer.get_Prices().get_CurrencyCodes();
        if (std::find(codes.begin(), codes.end(), kProductCurrencyCode) != codes.end())
            products.push_back(offer.get_Definition()->get_ItemId());
    }
    ProductRegistry->RegisterProducts(products, FlowStepTicker::Instance().get_Step());
}

// The member form of Send: it uses this service's transport and ties both callbacks to this
// object's life. Send itself is given the transport and touches no member, so its callbacks need
// their own guard.
void ApiService::Call(const std::string& function, Json parameter, ResultHandler onResult,
                      ErrorCallback onError, RetryPolicy retry) const {
    // The answer is dropped, success or failure, once this service is gone.
    Send(Required(Transport, "transport"), function, std::move(parameter),
         WhileAliveIfSet(*this, std::move(onResult)), WhileAliveIfSet(*this, std::move(onError)), std::move(retry));
}

// Fits a callback that takes just a message to the services that report a fuller error, and drops
// the report once this service is gone.
ApiErrorCallback ApiService::ErrorWhileAlive(ErrorCallback onError) const {
    return WhileAliveIfSet(*this, MessageOnly(std::move(onError)));
}

void ApiService::Send(ICloudScriptTransport& transport, const std::string& function, Json parameter,
                      ResultHandler onResult, ErrorCallback onError, RetryPolicy retry) {
    transport.Send(
        ApiMessage(function, std::move(parameter)),
        [function, onResult, onError](const Json& result) {
            // A reply that does not read would otherwise leave the caller waiting for good.
            try {
                // The handler runs inside the try, so an exception from any work it does
                // synchronously also reaches onError, not just one from reading the reply. onError
                // can therefore follow a handler that has already done part of its work.
                if (onResult) onResult(result);
            } catch (const std::exception& e) {
                // The function name goes into the message, as the exception text alone would not
                // tell which request failed.
                if (onError) onError(platform::Format(kBadReply, {function, std::string(e.what())}));
            }
        },
        MessageOnly(onError), std::move(retry));
}

const RetryPolicy& ApiService::ServerErrorPolicy() {
    return ModelDialogs::ServerErrorPolicy();
}

void ApiService::StartListSync() {
    RunListSync(0);
}

// Runs one step and hands it a callback that starts the next: steps 0 and 1 are single calls, 2
// and 3 fetch a list and upload it, and 4 ends the sync. Steps do not overlap.
void ApiService::RunListSync(std::size_t step) {
    // The callback holds the step number by value and does nothing once the service is gone, which
    // also stops the sync.
    const DoneCallback next = WhileAlive(*this, [this, step] { RunListSync(step + 1); });
    switch (step) {
        case 0:
            RunSingleCall(kFirstMaintenanceFunction, next);
            return;
        case 1:
            RunSingleCall(kSecondMaintenanceFunction, next);
            return;
        case 2:
            FetchAndUpload(kFirstFetchFunction, kFirstUploadFunction, next);
            return;
        case 3:
            FetchAndUpload(kSecondFetchFunction, kSecondUploadFunction, next);
            return;
        default:
            return;
    }
}

// Success and failure both lead to onFinished, so a failed call does not hold up the steps behind
// it. onFinished is called without a test and must therefore be set.
void ApiService::RunSingleCall(const std::string& function, DoneCallback onFinished) {
    Call(
        function, nullptr, [onFinished](const Json&) { onFinished(); },
        [onFinished](const std::string&) { onFinished(); }, nullptr);
}

// Finishes through onFinished on every path: after the upload, after a failed fetch, or when the
// reply is no list. The sync moves on in each case.
void ApiService::FetchAndUpload(const std::string& fetchFunction, const std::string& uploadFunction,
                                DoneCallback onFinished) {
    Call(
        fetchFunction, nullptr,
        WhileAlive(*this,
                   [this, uploadFunction, onFinished](const Json& result) {
                       // Only a list is uploaded; anything else counts as a failed fetch.
                       if (!result.is_array()) {
                           onFinished();
                           return;
                       }
                       // The list is put into one shared constant object, since the callbacks of
                       // successive batches refer to it after this reply is gone.
                       UploadInBatches(uploadFunction, std::make_shared<const Json>(result), onFinished);
                   }),
        [onFinished](const std::string&) { onFinished(); }, nullptr);
}

// Sends one batch, then calls itself from the answer with the next index, so one request is under
// way at a time. The position and running total travel as arguments, and no member keeps state
// between batches.
void ApiService::UploadInBatches(const std::string& function, std::shared_ptr<const Json> entries,
                                 DoneCallback onFinished, std::size_t batchIndex, std::size_t sent) {
    const std::size_t batchCount = entries->size() / kBatchSize + 1;
    if (batchIndex >= batchCount) {
        // The total counts the entries of failed batches as well, because both outcomes of a
        // request continue with the same callback.
        DebugLog::Log(kBatchSentLog + std::to_string(sent));
        onFinished();
        return;
    }
    Json batch = Json::array();
    for (std::size_t j = 0; j < kBatchSize; ++j) {
        // Batch n starts at n times kBatchSize: batch 0 at entry 0, batch 1 at entry kBatchSize.
        // The check below ends the last batch early when the list runs out.
        const std::size_t index = j + kBatchSize * batchIndex;
        if (index >= entries->size()) break;
        DebugLog::Log(kBatchEntryLog + (*entries)[index].dump());
        batch.push_back((*entries)[index]);
    }
    // Taken before the batch is moved into the parameter, since its size cannot be relied on
    // afterwards.
    const std::size_t count = batch.size();
    Json parameter = Json::object();
    parameter[kBatchMember] = std::move(batch);
    // Used for both answers below, so a batch that fails is not sent again and the following one
    // still goes out.
    const DoneCallback next =
        WhileAlive(*this, [this, function, entries, onFinished, batchIndex, sent, count] {
            UploadInBatches(function, entries, onFinished, batchIndex + 1, sent + count);
        });
    Call(
        function, std::move(parameter), [next](const Json&) { next(); },
        [next](const std::string&) { next(); }, nullptr);
}

// The work is done by the releaseChest_ handler. While none is set, the request fails at once with
// kNoHandler and onDone is not called.
void ApiService::ReleaseChest(const std::string& instanceId, DoneCallback onDone, ErrorCallback onError) {
    if (!releaseChest_) {
        if (onError) onError(kNoHandler);
        return;
    }
    releaseChest_(instanceId, std::move(onDone), std::move(onError));
}

void ApiService::AddFighterDeck(OwnedUnitModel& fighter, const FighterDeckRecord& deck) {
    AddFighterDeckCards(fighter, deck);
}

// Returns one number per id, in the given order and with duplicates kept, so positions match the
// input. One bad id throws, and no partial list is returned.
std::vector<std::int32_t> ApiService::CatalogIdsToCardIds(const IItemCatalog& catalog,
                                                          const std::vector<std::string>& ids) {
    std::vector<std::int32_t> cardIds;
    for (const std::string& id : ids) {
        // Held as a local copy because from_chars and the end pointer work on its characters.
        const std::string metadata = catalog.GetDefinition<CardItemDef>(id)->MetadataId;
        std::int32_t value = 0;
        const char* end = metadata.data() + metadata.size();
        const auto [next, error] = std::from_chars(metadata.data(), end, value);
        // The whole text must be a number that fits 32 bits. "12" gives 12, while an empty text,
        // "12a", "+5" and "99999999999" are refused; the message names both the id and its
        // metadata.
        if (metadata.empty() || error != std::errc() || next != end)
            throw std::invalid_argument(platform::Format(kBadCardMetadata, {id, metadata}));
        cardIds.push_back(value);
    }
    return cardIds;
}

void ApiService::AddDeckToUnit(const IItemCatalog& catalog, OwnedUnitModel& fighter,
                               const FighterDeckRecord& deck) {
    // The ids are converted before AddDeckFromRecord is entered, so a bad card id throws while the
    // fighter is still unchanged.
    fighter.AddDeckFromRecord(CatalogIdsToCardIds(catalog, deck.cards), deck);
}
