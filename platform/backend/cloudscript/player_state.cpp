#include "platform/backend/cloudscript/player_state.h"

#include <map>
#include <stdexcept>

#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

using Json = nlohmann::ordered_json;

Json PlayerState::Load(CloudScriptContext& context, const char* name, const Json& fallback) {
    if (const std::optional<std::string> stored =
            context.Database.state(context.PlayerId, kStateFunction, name)) {
        Json record = Json::parse(*stored, nullptr, false);
        if (record.is_discarded())
            throw CloudScriptFailure("StateDamaged", kDamaged + std::string(name), std::string("at ") + name);
        return record;
    }
    const Json& world = context.Title.World();
    const auto it = world.find(name);
    return it == world.end() ? fallback : *it;
}

void PlayerState::Store(CloudScriptContext& context, const char* name, const Json& record) {
    context.Database.setState(context.PlayerId, kStateFunction, name, record.dump());
}

ItemInstance PlayerState::OwnItem(CloudScriptContext& context, const std::string& instanceId,
                                  const char* itemKind, const char* function) {
    const std::optional<ItemInstance> item = context.Database.item(context.PlayerId, instanceId);
    if (item) {
        for (const auto& entry : title_contract::item_class::kTable) {
            if (item->ItemClass == entry.itemClass && std::string(entry.itemKind) == itemKind) return *item;
        }
    }
    throw CloudScriptFailure("AccessDenied", kNotYours + std::string(itemKind) + ": " + instanceId,
                             std::string("at ") + function);
}

void PlayerState::Charge(CloudScriptContext& context, const std::string& code, std::int64_t amount,
                         const std::string& tooPoor, const char* function) {
    const std::map<std::string, int> balances = context.Database.balances(context.PlayerId);
    const auto held = balances.find(code);
    const std::int64_t balance = held == balances.end() ? 0 : held->second;
    if (balance < amount) throw CloudScriptFailure("InsufficientFunds", tooPoor, std::string("at ") + function);
    context.Database.setBalance(context.PlayerId, code, static_cast<int>(balance - amount));
}

long long PlayerState::Next(CloudScriptContext& context, const char* sequence) {
    const std::optional<std::string> stored =
        context.Database.state(context.PlayerId, kStateFunction, sequence);
    long long next = 1;
    if (stored) {
        try {
            next = std::stoll(*stored) + 1;
        } catch (const std::exception&) {
            next = 1;
        }
    }
    context.Database.setState(context.PlayerId, kStateFunction, sequence, std::to_string(next));
    return next;
}

}  // namespace platform::backend
