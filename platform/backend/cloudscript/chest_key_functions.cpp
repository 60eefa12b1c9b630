/*
 * Answers which key opens a chest and opens a chest with a key, both by the world's table from
 * chest item id to key item id. Clients name instances, while the table and the catalog go by item
 * id, so each handler first resolves the instance to an item the caller owns. OpenWithKey finishes
 * its checks before its transaction grants the contents and spends both items.
 */
#include "platform/backend/cloudscript/chest_key_functions.h"

#include <optional>
#include <string>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/item_grants.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace chests = title_contract::chests;

// Looks the instance up under the caller's id and throws AccessDenied when nothing is found. It
// does not look at the item's class.
ItemInstance Owned(CloudScriptContext& context, const std::string& instanceId, const char* function) {
    const std::optional<ItemInstance> item = context.Database.item(context.PlayerId, instanceId);
    if (!item)
        throw CloudScriptFailure("AccessDenied", ChestKeyFunctions::kNotYours + instanceId,
                                 std::string("at ") + function);
    return *item;
}

// The key item of the world's table for that chest item, if any.
std::optional<std::string> KeyOf(const CloudScriptContext& context, const std::string& chestItemId) {
    const Json& world = context.Title.World();
    const auto keys = world.find(chests::kKeys);
    // A missing table, a missing entry and an entry that is no text all count as no key, so
    // callers have a single case to handle.
    if (keys == world.end() || !keys->is_object()) return std::nullopt;
    const auto key = keys->find(chestItemId);
    if (key == keys->end() || !key->is_string()) return std::nullopt;
    return key->get<std::string>();
}

std::string ChestId(const Json& parameter, const char* function) {
    CloudScriptParameter::RequireObject(parameter, function, ChestKeyFunctions::kNotAnObject);
    return CloudScriptParameter::Text(parameter, chests::kChestMember, function,
                                      ChestKeyFunctions::kBadParameter, CloudScriptParameter::Empty::Refused);
}

}  // namespace

Json ChestKeyFunctions::KeyQuery(CloudScriptContext& context, const Json& parameter) {
    const char* function = chests::kKeyFunction;
    const ItemInstance item = Owned(context, ChestId(parameter, function), function);
    // An item without a key is a normal answer here, with an empty key and an error text. An item
    // the player does not hold has already ended the call with a script error.
    const std::optional<std::string> key = KeyOf(context, item.ItemId);
    Json reply = Json::object();
    reply[chests::kReplyKey] = key ? *key : std::string();
    reply[chests::kReplyError] = key ? Json() : Json(kNoKey + item.ItemId);
    return reply;
}

Json ChestKeyFunctions::OpenWithKey(CloudScriptContext& context, const Json& parameter) {
    const char* function = chests::kOpenFunction;
    const ItemInstance chest =
        PlayerState::OwnItem(context, ChestId(parameter, function), "TimedActivity", function);
    const ItemInstance key =
        Owned(context,
              CloudScriptParameter::Text(parameter, chests::kKeyMember, function, kBadParameter,
                                         CloudScriptParameter::Empty::Refused),
              function);
    const std::optional<std::string> expected = KeyOf(context, chest.ItemId);
    // Compares item ids, not instance ids, so any owned instance of the expected key item will do.
    if (!expected || key.ItemId != *expected)
        CloudScriptParameter::Refuse(function, kWrongKey + key.ItemInstanceId);
    const CatalogItem* definition =
        context.Title.FindItem(context.Title.DefaultCatalogVersion(), chest.ItemId);
    // Checked before the transaction, which reads the item ids through both pointers.
    if (!definition || !definition->Container)
        CloudScriptParameter::Refuse(function, kNoContents + chest.ItemId);
    std::vector<ItemInstance> granted;
    context.Database.transaction([&] {
        // The grant runs before the removals, so when it throws, neither the chest nor the key has
        // been touched.
        granted = ItemGrants::Grant(context.Database, context.Title, context.PlayerId,
                                    definition->Container->ItemIds);
        context.Database.removeItem(chest.ItemInstanceId);
        // A key of several uses loses one; the last use takes it.
        if (key.RemainingUses && *key.RemainingUses > 1)
            context.Database.setRemainingUses(key.ItemInstanceId, *key.RemainingUses - 1);
        else
            context.Database.removeItem(key.ItemInstanceId);
    });
    return ItemGrants::Records(granted);
}

void ChestKeyFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(chests::kKeyFunction, &ChestKeyFunctions::KeyQuery);
    functions.Add(chests::kOpenFunction, &ChestKeyFunctions::OpenWithKey);
}

}  // namespace platform::backend
