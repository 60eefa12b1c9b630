#pragma once
// The server's record of changes to the player's data that comes with a reply: inbox, wallet,
// inventory and achievements. Until the progress model reads the other parts they stay untyped JSON.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct PlayerUpdateRecord {
    nlohmann::ordered_json inboxMsgUpdate;
    // Currency code -> signed amount; none when the reply carries no wallet change.
    std::optional<std::map<std::string, std::int32_t>> walletUpdate;
    nlohmann::ordered_json inventoryUpdate;
    nlohmann::ordered_json achievementsUpdate;
};

// Members in declaration order; absent members read as null. A wallet amount that is no 32-bit integer
// raises nlohmann's type error.
inline void from_json(const nlohmann::ordered_json& json, PlayerUpdateRecord& record) {
    record = PlayerUpdateRecord{};
    if (json.is_null()) return;
    if (!json.is_object()) throw nlohmann::ordered_json::type_error::create(302, "update record is not an object", &json);
    auto member = [&](const char* key) {
        const auto it = json.find(key);
        return it == json.end() ? nlohmann::ordered_json() : *it;
    };
    record.inboxMsgUpdate = member("inboxMsgUpdate");
    const nlohmann::ordered_json wallet = member("walletUpdate");
    if (!wallet.is_null()) {
        if (!wallet.is_object()) throw nlohmann::ordered_json::type_error::create(302, "walletUpdate is not an object", &json);
        std::map<std::string, std::int32_t> amounts;
        for (const auto& [code, amount] : wallet.items()) {
            if (!amount.is_number_integer() || amount < INT32_MIN || amount > INT32_MAX) {
                throw nlohmann::ordered_json::type_error::create(302, "walletUpdate amount of " + code +
                                                                          " is not a 32-bit integer", &json);
            }
            amounts[code] = amount.get<std::int32_t>();
        }
        record.walletUpdate = std::move(amounts);
    }
    record.inventoryUpdate = member("inventoryUpdate");
    record.achievementsUpdate = member("achievementsUpdate");
}

inline void to_json(nlohmann::ordered_json& json, const PlayerUpdateRecord& record) {
    json = nlohmann::ordered_json::object();
    json["inboxMsgUpdate"] = record.inboxMsgUpdate;
    json["walletUpdate"] = record.walletUpdate ? nlohmann::ordered_json(*record.walletUpdate) : nlohmann::ordered_json();
    json["inventoryUpdate"] = record.inventoryUpdate;
    json["achievementsUpdate"] = record.achievementsUpdate;
}
