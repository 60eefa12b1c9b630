/*
 * Reads an owner's items and spends uses of stackable ones. An owner id may name the player, one
 * of its characters or one of its fighters, and checkOwner settles this before ReadInventory or
 * ConsumeUses touches the owner's items; UseOnFighter accepts just the player itself. Both
 * spending functions validate all their parameters first and then share spend, which changes the
 * database and builds the answer. A refused call therefore costs no uses.
 */
#include "platform/backend/cloudscript/inventory_functions.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/player_database.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"
#include "platform/core/time.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace inventory = title_contract::inventory;
namespace consume = title_contract::consume;

[[noreturn]] void fail(const char* function, const std::string& message) {
    CloudScriptParameter::Refuse(function, message);
}

// The reference points into parameter, so it is valid only as long as parameter lives.
const Json& member(const char* function, const Json& parameter, const char* name) {
    if (!parameter.is_object()) fail(function, InventoryFunctions::kNotAnObject);
    const auto it = parameter.find(name);
    if (it == parameter.end()) fail(function, InventoryFunctions::kBadParameter + std::string(name));
    return *it;
}

std::string text(const char* function, const Json& parameter, const char* name) {
    CloudScriptParameter::RequireObject(parameter, function, InventoryFunctions::kNotAnObject);
    return CloudScriptParameter::Text(parameter, name, function, InventoryFunctions::kBadParameter);
}

// The player itself, one of its characters or one of its fighters (which hold their cards); nobody else's
// items are reachable.
void checkOwner(const char* function, CloudScriptContext& context, const std::string& owner) {
    if (owner == context.PlayerId) return;
    // Holding an item with this id is not enough: its class must be listed in the table as a
    // UnitItem. The id of a held card or potion stack, for example, falls through to the character
    // check and is then refused.
    if (const auto fighter = context.Database.item(context.PlayerId, owner)) {
        for (const auto& entry : title_contract::item_class::kTable)
            if (fighter->ItemClass == entry.itemClass && std::string_view(entry.itemKind) == "UnitItem")
                return;
    }
    for (const CharacterRow& row : context.Database.characters(context.PlayerId)) {
        if (row.CharacterId == owner) return;
    }
    // An unknown id and another player's id end in the same error, so the answer does not tell
    // whether such an owner exists.
    throw CloudScriptFailure("AccessDenied", InventoryFunctions::kNotYours, std::string("at ") + function);
}

}  // namespace

Json InventoryFunctions::ReadInventory(CloudScriptContext& context, const Json& parameter) {
    const std::string owner = text(inventory::kFunction, parameter, inventory::kOwnerParameter);
    checkOwner(inventory::kFunction, context, owner);
    return RecordJson::Write(context.Database.items(owner));
}

namespace {

int countOf(const char* function, const Json& parameter, const char* name) {
    const Json& value = member(function, parameter, name);
    // The range is tested on 64 bits before narrowing: 3000000000 is refused here, whereas a
    // direct read as int could wrap. Zero and negative counts are refused as well, since spending
    // a negative count would add uses.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 1 ||
        value.get<std::int64_t>() > std::numeric_limits<int>::max())
        fail(function, InventoryFunctions::kBadParameter + std::string(name));
    return static_cast<int>(value.get<std::int64_t>());
}

// Spends the uses (the item goes with its last one) and answers consume's record.
Json spend(CloudScriptContext& context, const char* function, const std::string& owner,
           const std::string& itemId, int count) {
    // The lookup is tied to the owner, so an item held by someone else counts as not found.
    // Whether the owner belongs to the caller is not tested here; callers must have settled that
    // before.
    const auto item = context.Database.item(owner, itemId);
    if (!item) throw CloudScriptFailure("ItemNotFound", InventoryFunctions::kNoItem, std::string("at ") + function);
    // An item without a use count cannot be spent at all. With 3 uses left, a count of 5 is
    // refused, 2 leaves 1, and 3 leaves 0 and removes the item.
    if (!item->RemainingUses || *item->RemainingUses < count)
        throw CloudScriptFailure("NotEnoughUses", InventoryFunctions::kNotEnoughUses,
                                 std::string("at ") + function);
    const int left = *item->RemainingUses - count;
    if (left == 0) {
        // Both database changes go by the item id alone and rely on the owner lookup above.
        context.Database.removeItem(itemId);
    } else {
        context.Database.setRemainingUses(itemId, left);
    }
    Json answer = Json::object();
    answer[consume::kSuccess] = true;
    answer[consume::kRemainingUses] = left;
    answer[consume::kTimeStamp] =
        std::chrono::duration_cast<std::chrono::milliseconds>(Time::wallClock().time_since_epoch()).count();
    return answer;
}

}  // namespace

Json InventoryFunctions::ConsumeUses(CloudScriptContext& context, const Json& parameter) {
    const std::string itemId = text(consume::kFunction, parameter, consume::kItemParameter);
    const std::string owner = text(consume::kFunction, parameter, consume::kOwnerParameter);
    // The reason has to be a text, but it is neither stored nor answered; the same holds for the
    // integer value checked next.
    text(consume::kFunction, parameter, consume::kReasonParameter);
    if (!member(consume::kFunction, parameter, consume::kValueParameter).is_number_integer())
        fail(consume::kFunction, kBadParameter + std::string(consume::kValueParameter));
    const int count = countOf(consume::kFunction, parameter, consume::kCountParameter);
    // Must come before spend, which takes the owner as given.
    checkOwner(consume::kFunction, context, owner);
    return spend(context, consume::kFunction, owner, itemId, count);
}

Json InventoryFunctions::UseOnFighter(CloudScriptContext& context, const Json& parameter) {
    namespace use = title_contract::use_on_fighter;
    const std::string itemId = text(use::kFunction, parameter, use::kItemParameter);
    const std::string owner = text(use::kFunction, parameter, use::kOwnerParameter);
    const std::string fighter = text(use::kFunction, parameter, use::kFighterParameter);
    if (!member(use::kFunction, parameter, use::kLinkSlotParameter).is_number_integer())
        fail(use::kFunction, kBadParameter + std::string(use::kLinkSlotParameter));
    const int count = countOf(use::kFunction, parameter, use::kCountParameter);
    // Stricter than ConsumeUses: items held by one of the player's characters cannot be used this
    // way.
    if (owner != context.PlayerId)
        throw CloudScriptFailure("AccessDenied", kNotYours, std::string("at ") + use::kFunction);
    // Looked up before the spending, so that a wrong fighter id leaves the item's uses as they
    // were.
    if (!context.Database.item(owner, fighter))
        throw CloudScriptFailure("ItemNotFound", kNoFighter, std::string("at ") + use::kFunction);
    return spend(context, use::kFunction, owner, itemId, count);
}

void InventoryFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(inventory::kFunction, &InventoryFunctions::ReadInventory);
    functions.Add(consume::kFunction, &InventoryFunctions::ConsumeUses);
    functions.Add(title_contract::use_on_fighter::kFunction, &InventoryFunctions::UseOnFighter);
}

}  // namespace platform::backend
