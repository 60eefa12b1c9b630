/*
 * Fills the function registry with the title's server functions, one call per area. The local
 * backend runs this once in its constructor, and ExecuteCloudScript later looks up the called name
 * in the registry it filled.
 */
#include "platform/backend/cloudscript/account_status_functions.h"
#include "platform/backend/cloudscript/achievement_claim_function.h"
#include "platform/backend/cloudscript/battle_functions.h"
#include "platform/backend/cloudscript/challenge_functions.h"
#include "platform/backend/cloudscript/chest_key_functions.h"
#include "platform/backend/cloudscript/cloud_script_functions.h"
#include "platform/backend/cloudscript/fighter_item_functions.h"
#include "platform/backend/cloudscript/fighter_progress_functions.h"
#include "platform/backend/cloudscript/friend_functions.h"
#include "platform/backend/cloudscript/inventory_functions.h"
#include "platform/backend/cloudscript/list_sync_functions.h"
#include "platform/backend/cloudscript/live_event_functions.h"
#include "platform/backend/cloudscript/load_chain_functions.h"
#include "platform/backend/cloudscript/member_list_functions.h"
#include "platform/backend/cloudscript/offer_purchase_functions.h"
#include "platform/backend/cloudscript/player_info_function.h"
#include "platform/backend/cloudscript/purchase_fulfilment_function.h"
#include "platform/backend/cloudscript/shop_function.h"
#include "platform/backend/cloudscript/team_functions.h"

namespace platform::backend {

// The areas of the title's server logic register their functions from their own files as they come.
void RegisterTitleFunctions(CloudScriptFunctions& functions) {
    // A new area needs its own line here: until its Register has run, a call to one of its names
    // is answered with the script error CloudScriptNotFound, not with an HTTP failure.
    PlayerInfoFunction::Register(functions);
    InventoryFunctions::Register(functions);
    // Adds a single name, the delivery of a purchase made with real money.
    PurchaseFulfilmentFunction::Register(functions);
    LoadChainFunctions::Register(functions);
    AccountStatusFunctions::Register(functions);
    ListSyncFunctions::Register(functions);
    // Adds four names at once: loading the teams, saving one, resetting one mode and resetting
    // them all.
    TeamFunctions::Register(functions);
    MemberListFunctions::Register(functions);
    FighterProgressFunctions::Register(functions);
    AchievementClaimFunction::Register(functions);
    BattleFunctions::Register(functions);
    FighterItemFunctions::Register(functions);
    // Adds the one name for buying from a store with virtual currency.
    ShopFunction::Register(functions);
    ChallengeFunctions::Register(functions);
    FriendFunctions::Register(functions);
    ChestKeyFunctions::Register(functions);
    OfferPurchaseFunctions::Register(functions);
    LiveEventFunctions::Register(functions);
}

}  // namespace platform::backend
