// The API service's fighter-item endpoints and preloads: the achievement reward claim through the custom
// backend, the fighter unlock, the card craft, the loading of a fighter's cards and masteries, and the
// portrait and sprite preloads.
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/playfab/api_results.h"
#include "game/backend/playfab/i_inventory_service.h"
#include "game/backend/services/member_list_service.h"
#include "game/backend/transport/achievement_reward_reply.h"
#include "game/backend/transport/web_request_client.h"
#include "game/data/fighter_record.h"
#include "game/data/inventory_index.h"
#include "game/data/inventory_item.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "game/framework/debug_log.h"
#include "game/framework/i_system_dialog.h"
#include "game/framework/life_guard.h"
#include "platform/backend/record_json.h"

namespace {

using Json = nlohmann::ordered_json;
using Rewards = std::vector<RewardRecord>;
namespace items = platform::backend::title_contract::fighter_items;

// Names the fighter in log and error texts. A unit without a definition gives an empty string, so
// the message merely ends early; the reference itself must be valid, which is why callers check
// the pointer first.
std::string KeyOf(const OwnedUnitModel& unit) {
    return unit.get_Definition() ? unit.get_Definition()->Key : std::string();
}

}  // namespace

// Runs as a chain of callbacks: the web request, then ProcessGrantedItems, then
// RefreshInventoryThenWallet, which is handed onDone. The continuations that use this are wrapped
// in WhileAlive, since the replies arrive later than this call.
void ApiService::ClaimAchievementReward(const std::string& achievementId, int kind, DoneCallback onDone,
                                        ErrorCallback onError) {
    // A set hook replaces the whole claim. The callbacks are moved into it, so nothing below may
    // run afterwards.
    if (claimAchievement_) {
        claimAchievement_(achievementId, kind, std::move(onDone), std::move(onError));
        return;
    }
    WebRequestClient* client = ServiceLocator::Find<WebRequestClient>();
    if (!client) {
        if (onError) onError(kNoWebClient);
        return;
    }
    Json body = Json::object();
    body[kClaimKey] = achievementId;
    client->Send<ApiEnvelope<AchievementRewardReply>>(
        HttpMethod::POST, kClaimPath, {}, body,
        [](const WebRequestClient::RetryAction& retry) {
            ModelDialogs::ShowServerError(kClaimServerError, retry);
        },
        WhileAlive(
            *this,
            [this, kind, onDone, onError](const WebResponse<ApiEnvelope<AchievementRewardReply>>& response) {
                const std::optional<AchievementRewardReply>& reply = response.get_Data().get_Data();
                // An envelope without a payload is treated as an empty grant, not as an error: the
                // empty list still passes through processing, and the refresh is still requested
                // from there.
                const Rewards granted = RewardRecord::FromGrantedItems(
                    reply ? reply->grantedItems : std::vector<GrantedItemRecord>{});
                ProcessGrantedItems(granted,
                                    WhileAlive(*this,
                                               [this, kind, onDone, onError](const std::any& processed) {
                                                   RefreshInventoryThenWallet(processed, kind, onDone,
                                                                              onError);
                                               }),
                                    onError, kAchievementContext);
            }),
        // The screen waits for its done only; the box tells the player what the server refused.
        [](const WebResponse<>& response) { system_dialog::ShowError(response.Text); }, true);
}

// The reply's granted list goes straight to the refresh, boxed in std::any because that is the
// form RefreshInventoryThenWallet also receives from ProcessGrantedItems. The source is the fixed
// kItemSource, where the achievement claim passes its own kind.
void ApiService::UnlockFighter(const std::string& unlockKey, DoneCallback onSuccess, ErrorCallback onError) {
    Json parameter = Json::object();
    parameter[items::kUnlockKey] = unlockKey;
    Call(kUnlockFunction, std::move(parameter),
         WhileAlive(*this,
                    [this, onSuccess, onError](const Json& result) {
                        RefreshInventoryThenWallet(std::any(ParseGrantedList(result)), kItemSource, onSuccess,
                                                   onError);
                    }),
         std::move(onError), ServerErrorPolicy());
}

void ApiService::CraftCard(const std::string& fighterInstanceId, const std::string& cardItemId,
                           DoneCallback onSuccess, ErrorCallback onError) {
    if (craftCard_) {
        craftCard_(fighterInstanceId, cardItemId, std::move(onSuccess), std::move(onError));
        return;
    }
    Json parameter = Json::object();
    parameter[items::kCraftFighter] = fighterInstanceId;
    parameter[items::kCraftCard] = cardItemId;
    // The reply's content is ignored, so reaching this callback is the success. It captures only
    // onSuccess and not this, hence no WhileAlive. Inventory and wallet are not read again here.
    Call(
        kCraftFunction, std::move(parameter),
        [onSuccess](const Json&) {
            if (onSuccess) onSuccess();
        },
        std::move(onError), ServerErrorPolicy());
}

// Loads the fighter's cards, then its masteries, and only then changes the unit and calls onDone
// with it. Without force, a unit that already has its deck state is answered at once and nothing
// is requested.
void ApiService::ActivateUnitItem(const std::shared_ptr<OwnedUnitModel>& unit, UnitCallback onDone,
                                  ErrorCallback onError, bool force, int /*unused*/) {
    // The hook is tried before the null check, so it can receive a null unit.
    if (activateUnitItem_) {
        activateUnitItem_(unit, std::move(onDone), std::move(onError));
        return;
    }
    if (!unit) {
        if (onError) onError(kNoFighterItem);
        return;
    }
    // Kept as a callable because it runs either directly or as the continuation of the member list
    // load. Its checks therefore see the unit as it is at that later moment: if the decks were
    // filled meanwhile, an unforced call ends here without a second load.
    const auto load = WhileAlive(*this, [this, unit, onDone, onError, force] {
        if (!force && unit->get_DeckState()) {
            DebugLog::Log(kAlreadyActiveLog + KeyOf(*unit));
            if (onDone) onDone(unit);
            return;
        }
        const std::shared_ptr<InventoryItem>& item = unit->get_InventoryInstance();
        if (!item) {
            if (onError) onError(kNoFighterItem + KeyOf(*unit));
            return;
        }
        if (!InventoryApi) {
            if (onError) onError(kNoHandler);
            return;
        }
        // Copied because the two nested callbacks need the id after this function has returned,
        // when the local reference to the item is gone.
        const std::string instanceId = item->InstanceId;
        InventoryApi->GetInventory(
            instanceId,
            WhileAlive(*this,
                       [this, unit, instanceId, onDone, onError](InventoryIndex& index) {
                           // A copy: the service refills its index when the fighter's items change again.
                           auto cards = std::make_shared<InventoryIndex>(index.All());
                           Json parameter = Json::object();
                           parameter[items::kMasteriesFighter] = instanceId;
                           // This callback holds the unit and the cards through shared pointers
                           // and does not use this, so it needs no WhileAlive of its own.
                           Call(
                               kMasteriesFunction, std::move(parameter),
                               [unit, cards, onDone](const Json& result) {
                                   // Both this check and the record read come before the first
                                   // change to the unit, so an unreadable reply throws with the
                                   // unit's masteries and decks still as they were.
                                   if (!result.is_object())
                                       throw platform::backend::RecordJsonError(
                                           "/: the reply is not an object");
                                   const auto masteries =
                                       platform::backend::RecordJson::Read<MasteryInfoRecord>(result);
                                   unit->SetMasteries(masteries.masteryIds, masteries.guid);
                                   unit->LoadDecks(*cards);
                                   if (onDone) onDone(unit);
                               },
                               onError, ServerErrorPolicy());
                       }),
            ErrorWhileAlive(onError), ServerErrorPolicy());
    });
    // Member lists are fetched first only for a unit that has an inventory item but no decks yet.
    // A unit without an item goes straight to load, which reports the error, and a forced reload
    // of an active unit skips the lists.
    if (unit->get_InventoryInstance() && !unit->get_DeckState()) {
        if (!MemberLists) {
            if (onError) onError(kNoHandler);
            return;
        }
        MemberLists->LoadMemberLists(load, onError);
        return;
    }
    load();
}

void ApiService::PreloadPortraits(DoneCallback onDone) {
    // The groups load one after the other: the second starts in the first one's callback, and
    // onDone is passed to the second, so it stands for both.
    OwnedUnitModel::LoadPortraits(kFirstPortraitGroup, [onDone = std::move(onDone)] {
        OwnedUnitModel::LoadPortraits(kSecondPortraitGroup, onDone);
    });
}

void ApiService::PreloadResources(DoneCallback onDone) {
    // The cache is a static facility here: it always exists, and its preload ends before it returns.
    ResourceCache::LoadSprites([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}
