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
    if (const auto fighter = context.Database.item(context.PlayerId, owner)) {
        for (const auto& entry : title_contract::item_class::kTable)
            if (fighter->ItemClass == entry.itemClass && std::string_view(entry.itemKind) == "UnitItem")
                return;
    }
    for (const CharacterRow& row : context.Database.characters(context.PlayerId)) {
        if (row.CharacterId == owner) return;
    }
    throw CloudScriptFailure("AccessDenied", InventoryFunctions::kNotYours, std::string("at ") + function);
}

}  // namespace

Json InventoryFunctions::ReadInventory(CloudScriptContext& context, const Json& parameter) {
    const std::string owner = text(inventory::kFunction, parameter, inventory::kOwnerParameter);
    checkOwner(inventory::kFunction, context, owner);
    return RecordJson::Write(context.Database.items(owner));
}

Json InventoryFunctions::ConsumeUses(CloudScriptContext& context, const Json& parameter) {
    const std::string itemId = text(consume::kFunction, parameter, consume::kItemParameter);
    const std::string owner = text(consume::kFunction, parameter, consume::kOwnerParameter);
    text(consume::kFunction, parameter, consume::kReasonParameter);
    if (!member(consume::kFunction, parameter, consume::kValueParameter).is_number_integer())
        fail(consume::kFunction, kBadParameter + std::string(consume::kValueParameter));
    const Json& countValue = member(consume::kFunction, parameter, consume::kCountParameter);
    if (!countValue.is_number_integer() || countValue.get<std::int64_t>() < 1 ||
        countValue.get<std::int64_t>() > std::numeric_limits<int>::max())
        fail(consume::kFunction, kBadParameter + std::string(consume::kCountParameter));
    const int count = static_cast<int>(countValue.get<std::int64_t>());
    checkOwner(consume::kFunction, context, owner);
    const auto item = context.Database.item(owner, itemId);
    if (!item) throw CloudScriptFailure("ItemNotFound", kNoItem, std::string("at ") + consume::kFunction);
    if (!item->RemainingUses || *item->RemainingUses < count)
        throw CloudScriptFailure("NotEnoughUses", kNotEnoughUses, std::string("at ") + consume::kFunction);
    const int left = *item->RemainingUses - count;
    if (left == 0) {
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

void InventoryFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(inventory::kFunction, &InventoryFunctions::ReadInventory);
    functions.Add(consume::kFunction, &InventoryFunctions::ConsumeUses);
}

}  // namespace platform::backend
