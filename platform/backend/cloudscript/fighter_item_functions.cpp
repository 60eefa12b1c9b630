/*
 * Unlocks fighters, crafts and removes their cards, and reads and buys their masteries. The
 * handlers read their texts through the same helpers, check ownership and title data, and only
 * then change the database. A fighter's instance id also serves as the owner id of its cards, so
 * CraftCard grants to the fighter and RemoveCard searches the fighter's items. Mastery records lie
 * in one stored object keyed by fighter instance id, with starting records keyed by catalog item
 * id. Masteries and BuyMastery both resolve them through masteryRecord, so a purchase builds on
 * the record that a query shows.
 */
#include "platform/backend/cloudscript/fighter_item_functions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/cloudscript/team_functions.h"
#include "platform/backend/item_grants.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace items = title_contract::fighter_items;

// Builds the error without throwing it, for codes other than the InvalidParameter that
// CloudScriptParameter::Refuse throws.
CloudScriptFailure failure(const char* error, const std::string& message, const char* function) {
    return CloudScriptFailure(error, message, std::string("at ") + function);
}

std::string text(const Json& parameter, const char* name, const char* function) {
    CloudScriptParameter::RequireObject(parameter, function, FighterItemFunctions::kNotAnObject);
    return CloudScriptParameter::Text(parameter, name, function, FighterItemFunctions::kBadParameter,
                                      CloudScriptParameter::Empty::Refused);
}

// The world's member of that name, or null.
const Json* worldRecord(const TitleData& title, const char* name, const std::string& key) {
    const Json& world = title.World();
    const auto records = world.find(name);
    if (records == world.end() || !records->is_object()) return nullptr;
    const auto record = records->find(key);
    // The pointer leads into the title's world data and is no copy, so it must not outlive that
    // data.
    return record == records->end() ? nullptr : &*record;
}

// A decimal id text without sign or leading zeros, as the client sends it.
std::string idText(const Json& parameter, const char* name, const char* function) {
    const std::string value = text(parameter, name, function);
    // The text helper has refused an empty value, so reading value[0] is valid. "0" and "12" pass,
    // while "012", "-1", "1a" and a text of ten digits are refused. Ids are compared as texts
    // later, so one number must have one spelling.
    const bool decimal = value.size() <= 9 && (value == "0" || value[0] != '0') &&
                         value.find_first_not_of("0123456789") == std::string::npos;
    if (!decimal) CloudScriptParameter::Refuse(function, FighterItemFunctions::kNotAnId + value);
    return value;
}

// A missing, non-integer, negative or too large value gives the fallback: -5 with a fallback of 1
// reads as 1. A record that is not an object also gives it, because find then finds nothing.
int whole(const Json& record, const char* name, int fallback) {
    const auto it = record.find(name);
    if (it == record.end() || !it->is_number_integer()) return fallback;
    const auto value = it->get<std::int64_t>();
    return value < 0 || value > INT32_MAX ? fallback : static_cast<int>(value);
}

// The fighter's mastery record: the stored one, else the title's starting record, else none held.
Json masteryRecord(const Json& stored, const std::string& fighter, const std::string& itemId) {
    Json record =
        Json{{"guid", FighterItemFunctions::kMasteryGuidPrefix + fighter}, {"masteryIds", Json::array()}};
    if (stored.is_object()) {
        // The fighter's own record wins and is returned as stored, without the repair of
        // masteryIds below.
        if (const auto own = stored.find(fighter); own != stored.end() && own->is_object()) return *own;
        if (const auto start = stored.find(itemId); start != stored.end() && start->is_object()) {
            record = *start;
            // The starting record is shared by all fighters of a catalog item, so its guid is
            // replaced with one made from this fighter's instance id.
            record["guid"] = FighterItemFunctions::kMasteryGuidPrefix + fighter;
        }
    }
    if (!record.contains("masteryIds") || !record["masteryIds"].is_array())
        record["masteryIds"] = Json::array();
    return record;
}

}  // namespace

Json FighterItemFunctions::UnlockFighter(CloudScriptContext& context, const Json& parameter) {
    const char* function = items::kUnlockFunction;
    const std::string key = text(parameter, items::kUnlockKey, function);
    // The title's unlock record: the fighter it grants and the count of the unlock item it takes.
    const Json* unlock = worldRecord(context.Title, items::kUnlocks, key);
    const Json fighter =
        unlock && unlock->is_object() ? unlock->value(items::kUnlockFighter, Json()) : Json();
    const Json count = unlock && unlock->is_object() ? unlock->value(items::kUnlockCount, Json()) : Json();
    // An unlock record that is missing or malformed leaves nulls in fighter and count, which fail
    // these tests, so it is reported like an unknown key. The range check makes the cast to int
    // below exact.
    if (!fighter.is_string() || !count.is_number_integer() || count.get<std::int64_t>() < 1 ||
        count.get<std::int64_t>() > INT32_MAX)
        throw failure("ItemNotFound", kNoUnlock + key, function);
    const std::string fighterId = fighter.get<std::string>();
    const int needed = static_cast<int>(count.get<std::int64_t>());

    std::optional<ItemInstance> held;
    // Goes through the whole inventory, so an owned fighter is reported even when the unlock items
    // would not suffice. The first instance of the unlock item is the one that is counted and
    // spent.
    for (const ItemInstance& item : context.Database.items(context.PlayerId)) {
        if (item.ItemId == fighterId) throw failure("AlreadyOwned", kAlreadyOwned + fighterId, function);
        if (item.ItemId == key && !held) held = item;
    }
    // An item without uses counts once.
    const int uses = held ? held->RemainingUses.value_or(1) : 0;
    // needed is at least 1, so passing this test means that held has a value and can be
    // dereferenced below.
    if (uses < needed) throw failure("AccessDenied", kNotEnough + key, function);
    std::vector<ItemInstance> granted;
    try {
        context.Database.transaction([&] {
            // With 10 needed, an item of 10 uses is removed and one of 12 keeps 2.
            if (uses == needed) {
                context.Database.removeItem(held->ItemInstanceId);
            } else {
                context.Database.setRemainingUses(held->ItemInstanceId, uses - needed);
            }
            granted = ItemGrants::Grant(context.Database, context.Title, context.PlayerId, {fighterId});
        });
    } catch (const UnknownItemError&) {
        // The fighter id comes from the title's unlock record, so an id that the grant does not
        // know is reported as a missing unlock under the key the client sent.
        throw failure("ItemNotFound", kNoUnlock + key, function);
    }
    return ItemGrants::Records(granted);
}

Json FighterItemFunctions::CraftCard(CloudScriptContext& context, const Json& parameter) {
    const char* function = items::kCraftFunction;
    const std::string fighter = text(parameter, items::kCraftFighter, function);
    // Here the card is a catalog item id, whereas RemoveCard takes the instance id of a card the
    // fighter holds.
    const std::string card = text(parameter, items::kCraftCard, function);
    PlayerState::OwnItem(context, fighter, "UnitItem", function);
    const CatalogItem* definition = context.Title.FindItem(context.Title.DefaultCatalogVersion(), card);
    if (!definition || definition->ItemClass != kCardClass)
        throw failure("ItemNotFound", kNoCard + card, function);
    const Json& world = context.Title.World();
    const auto costValue = world.find(items::kCraftCost);
    // A cost that is missing, not a whole number, not positive or above INT32_MAX counts as 0.
    const int cost = costValue != world.end() && costValue->is_number_integer() &&
                             costValue->get<std::int64_t>() > 0 && costValue->get<std::int64_t>() <= INT32_MAX
                         ? static_cast<int>(costValue->get<std::int64_t>())
                         : 0;
    std::vector<ItemInstance> granted;
    context.Database.transaction([&] {
        // The charge precedes the grant, so when it throws, no card is granted. The new owner is
        // the fighter, not the player.
        PlayerState::Charge(context, title_contract::currency::kSecondaryCode, cost, kTooPoor + card, function);
        granted = ItemGrants::Grant(context.Database, context.Title, fighter, {card});
    });
    return ItemGrants::Records(granted);
}

Json FighterItemFunctions::RemoveCard(CloudScriptContext& context, const Json& parameter) {
    const char* function = items::kRemoveFunction;
    const std::string fighter = text(parameter, items::kRemoveFighter, function);
    const std::string card = text(parameter, items::kRemoveCard, function);
    PlayerState::OwnItem(context, fighter, "UnitItem", function);
    bool held = false;
    for (const ItemInstance& item : context.Database.items(fighter)) {
        // removeItem takes no owner, so this search is what ties the card to the fighter. The
        // class test keeps other items of the fighter from being removed as cards.
        if (item.ItemInstanceId == card && item.ItemClass == kCardClass) held = true;
    }
    if (!held) throw failure("ItemNotFound", kNoFighterCard + card, function);
    context.Database.removeItem(card);
    return Json::object();
}

Json FighterItemFunctions::Masteries(CloudScriptContext& context, const Json& parameter) {
    const char* function = items::kMasteriesFunction;
    const std::string fighter = text(parameter, items::kMasteriesFighter, function);
    const ItemInstance item = PlayerState::OwnItem(context, fighter, "UnitItem", function);
    // The player's own record first; the world's starting records are by catalog item.
    return masteryRecord(PlayerState::Load(context, items::kMasteries, Json::object()), fighter, item.ItemId);
}

// Either switches the group's held option for currency or adds a rank for one skill point. Which
// one it is depends on the fighter's record, not on the parameter.
Json FighterItemFunctions::BuyMastery(CloudScriptContext& context, const Json& parameter) {
    const char* function = items::kBuyMasteryFunction;
    const std::string fighter = text(parameter, items::kBuyMasteryFighter, function);
    const std::string group = idText(parameter, items::kBuyMasteryGroup, function);
    const std::string option = idText(parameter, items::kBuyMasteryOption, function);
    const ItemInstance item = PlayerState::OwnItem(context, fighter, "UnitItem", function);

    const Json* options = nullptr;
    if (const auto it = context.Title.World().find(items::kMasteryOptions);
        it != context.Title.World().end() && it->is_object())
        options = &*it;
    // Answers an empty text for an unknown or malformed option. Such an id in the record therefore
    // matches no group, since idText refuses an empty group.
    const auto groupOf = [&](const std::string& id) -> std::string {
        if (!options) return {};
        const auto entry = options->find(id);
        if (entry == options->end() || !entry->is_object()) return {};
        const auto g = entry->find(items::kOptionGroup);
        return g != entry->end() && g->is_string() ? g->get<std::string>() : std::string();
    };
    const Json* definition = options && options->contains(option) ? &(*options)[option] : nullptr;
    if (!definition || !definition->is_object() || groupOf(option).empty())
        throw failure("ItemNotFound", kNoOption + option, function);
    // The client sends the group along with the option, and the title's data decides whether they
    // belong together.
    if (groupOf(option) != group) CloudScriptParameter::Refuse(function, kOtherGroup + option);

    Json stored = PlayerState::Load(context, items::kMasteries, Json::object());
    if (!stored.is_object()) stored = Json::object();
    Json record = masteryRecord(stored, fighter, item.ItemId);
    // A stored record without masteryIds gives null here, which loops as empty and which push_back
    // turns into an array.
    Json& ids = record["masteryIds"];
    int rank = 0;
    bool switching = false;
    // Each rank is one entry of the option's id. With the ids 4, 4, 9, option 4 has rank 2, and if
    // 9 belongs to the same group, the purchase becomes a switch.
    for (const Json& id : ids) {
        if (!id.is_string()) continue;
        if (id.get<std::string>() == option)
            ++rank;
        else if (groupOf(id.get<std::string>()) == group)
            switching = true;
    }

    Json unit = TeamFunctions::FighterRecord(context, fighter, item.ItemId)["characterInfo"];
    if (switching) {
        // The held option of the group gives its place and its ranks to the new one.
        const Json& classes = context.Title.World().value(items::kClassCurrencies, Json::object());
        // The currency goes by the fighter's catalog item; without a text entry for it, the
        // secondary currency is charged.
        const Json code = classes.is_object() ? classes.value(item.ItemId, Json()) : Json();
        const std::string currency =
            code.is_string() ? code.get<std::string>() : title_contract::currency::kSecondaryCode;
        // Each entry is replaced where it stands: if 4 and 5 share a group and 9 does not, buying
        // 5 turns 4, 4, 9 into 5, 5, 9. A switch spends no skill point and leaves the unit as it
        // was.
        for (Json& id : ids) {
            if (id.is_string() && id.get<std::string>() != option && groupOf(id.get<std::string>()) == group)
                id = option;
        }
        context.Database.transaction([&] {
            PlayerState::Charge(context, currency, whole(*definition, items::kOptionCost, 0),
                                kTooPoorToSwitch + option, function);
            stored[fighter] = record;
            PlayerState::Store(context, items::kMasteries, stored);
        });
    } else {
        // An option without a maximum rank can be held once: rank 0 may buy, rank 1 is refused.
        if (rank >= whole(*definition, items::kOptionMaxRank, 1))
            CloudScriptParameter::Refuse(function, kMaxRank + option);
        Json progression = unit.value("progression", Json::object());
        const int points = whole(progression, "skillPoints", 0);
        if (points < 1) CloudScriptParameter::Refuse(function, kNoSkillPoints);
        ids.push_back(option);
        progression["skillPoints"] = points - 1;
        // Puts the lowered points into the unit that is answered, in step with the value that
        // StoreProgress receives.
        unit["progression"] = progression;
        context.Database.transaction([&] {
            // The skill point and the new rank are stored in one transaction. Level and maxHp are
            // passed on as read, with 1 and 0 when the record lacks them.
            TeamFunctions::StoreProgress(context, fighter, whole(progression, "level", 1), points - 1,
                                         whole(unit["cachedInfo"], "maxHp", 0));
            // From now on masteryRecord finds the fighter's own entry and no longer uses the
            // starting record. Entries of other fighters stay in the object that is stored back.
            stored[fighter] = record;
            PlayerState::Store(context, items::kMasteries, stored);
        });
    }
    Json answer = Json::object();
    answer[items::kBoughtUnit] = unit;
    answer[items::kBoughtMasteries] = record;
    return answer;
}

// These names are what a call is looked up by, and adding another function under one of them
// replaces the handler.
void FighterItemFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(items::kUnlockFunction, &FighterItemFunctions::UnlockFighter);
    functions.Add(items::kCraftFunction, &FighterItemFunctions::CraftCard);
    functions.Add(items::kRemoveFunction, &FighterItemFunctions::RemoveCard);
    functions.Add(items::kMasteriesFunction, &FighterItemFunctions::Masteries);
    functions.Add(items::kBuyMasteryFunction, &FighterItemFunctions::BuyMastery);
}

}  // namespace platform::backend
