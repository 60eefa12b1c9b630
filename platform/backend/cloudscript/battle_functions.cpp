/*
 * Answers the client's fight calls: health sync, fight results, a check of granted items, and two
 * developer calls. Handlers read their JSON parameter through helpers that refuse a bad value by
 * throwing, so code after a check can use the value directly. Fighter health is one JSON object in
 * the player's stored state, while challenge attacks and live event fights are recorded by their
 * own function classes. Rewards go through ItemGrants, which also turns item instances into the
 * records of a reply.
 */
#include "platform/backend/cloudscript/battle_functions.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/cloudscript/challenge_functions.h"
#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/live_event_functions.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/item_grants.h"
#include "platform/backend/player_database.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"
#include "platform/core/time.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace battle = title_contract::battle;

// Returns a reference into object, so the caller keeps the parameter alive while using it. The
// code relies on Refuse not returning; otherwise the end iterator would be dereferenced.
const Json& Member(const char* function, const Json& object, const char* name) {
    CloudScriptParameter::RequireObject(object, function, BattleFunctions::kNotAnObject);
    const auto it = object.find(name);
    if (it == object.end())
        CloudScriptParameter::Refuse(function, BattleFunctions::kBadParameter + std::string(name));
    return *it;
}

int Integer(const char* function, const Json& object, const char* name) {
    CloudScriptParameter::RequireObject(object, function, BattleFunctions::kNotAnObject);
    return CloudScriptParameter::Integer(object, name, function, BattleFunctions::kBadParameter);
}

// A missing part is refused by Member as a bad parameter. A part that is present but not an
// object, such as "challenge": null with mode 1, gets kNoModePart followed by 1.
const Json& Part(const char* function, const Json& record, const char* name, int mode) {
    const Json& part = Member(function, record, name);
    if (!part.is_object())
        CloudScriptParameter::Refuse(function, BattleFunctions::kNoModePart + std::to_string(mode));
    return part;
}

}  // namespace

Json BattleFunctions::SyncHealth(CloudScriptContext& context, const Json& parameter) {
    const char* function = battle::kHealthFunction;
    // The mode has to be present and an integer, but its value is not used.
    Integer(function, parameter, battle::kHealthMode);
    const std::string instanceId = CloudScriptParameter::Text(
        parameter, battle::kHealthFighter, function, kBadParameter, CloudScriptParameter::Empty::Refused);
    const int hp = Integer(function, parameter, battle::kHealthHp);
    if (hp < 0) CloudScriptParameter::Refuse(function, kBadParameter + std::string(battle::kHealthHp));
    PlayerState::OwnItem(context, instanceId, "UnitItem", function);
    // Fractional seconds since the clock's epoch: 1500 ms after it gives 1.5.
    const double now = std::chrono::duration<double>(Time::wallClock().time_since_epoch()).count();
    Json reply = Json::object();
    reply[battle::kReplyHp] = hp;
    reply[battle::kReplyTimeStamp] = now;
    reply[battle::kReplyKnockedOut] = hp == 0;
    // The whole map is loaded, one entry replaced and the map stored back, so other fighters keep
    // their health and a second sync for the same fighter overwrites the first. Stored data of
    // another shape is replaced by an empty object.
    Json health = PlayerState::Load(context, kHealth, Json::object());
    if (!health.is_object()) health = Json::object();
    health[instanceId] = reply;
    PlayerState::Store(context, kHealth, health);
    return reply;
}

// Checks the record, records a challenge attack, grants the rewards of a win, records a live event
// fight, then builds the reply. Outcome 0 is a win and other values are not. The reply has the
// same members in each mode; parts that do not belong to the mode stay null.
Json BattleFunctions::SubmitResult(CloudScriptContext& context, const Json& parameter) {
    const char* function = battle::kResultFunction;
    const Json& record = Member(function, parameter, battle::kResultRecord);
    const int outcome = Integer(function, record, "outcome");
    const int mode = Integer(function, record, "mode");
    const std::string fighter = CloudScriptParameter::Text(record, "fighter", function, kBadParameter,
                                                           CloudScriptParameter::Empty::Refused);
    PlayerState::OwnItem(context, fighter, "UnitItem", function);

    // The record is checked whole before anything is granted.
    const bool won = outcome == 0;
    Json story = nullptr;
    Json challenge = nullptr;
    Json liveEvent = nullptr;
    // Filled only in mode 2, so it doubles as the sign that a live event fight has to be recorded.
    std::optional<std::string> eventId;
    // A challenge is completed once each fighter of the team fought; the other runs with a win.
    bool completed = won;
    std::string fightChest = battle::kFightChest;
    switch (mode) {
        case 0: {
            const Json& storyPart = Part(function, record, "story", mode);
            Integer(function, storyPart, "chapterId");
            Integer(function, storyPart, "nodeId");
            story = {{"nextChapters", Json::array()}, {"currentPath", Json::array()}};
            break;
        }
        case 1: {
            const Json& challengePart = Part(function, record, "challenge", mode);
            const std::string opponent = CloudScriptParameter::Text(
                challengePart, "opponentId", function, kBadParameter, CloudScriptParameter::Empty::Refused);
            // Negative outcomes are refused only for challenges, and before the attack is
            // recorded. In the other modes a value such as -1 is just a fight not won.
            if (outcome < 0) CloudScriptParameter::Refuse(function, kBadParameter + std::string("outcome"));
            const ChallengeFunctions::Attack attack =
                ChallengeFunctions::RecordAttack(context, opponent, fighter, outcome, function);
            challenge = {{"challengeId", opponent}, {"results", attack.results}};
            // Takes the place of the win rule: the attack that ends the challenge may be a loss,
            // and a win may leave fighters still to fight.
            completed = attack.completed;
            // An empty winChest keeps the default chest; a named one is still granted only if this
            // fight was won.
            if (!attack.winChest.empty()) fightChest = attack.winChest;
            break;
        }
        case 2: {
            const Json& event = Part(function, record, "liveEvent", mode);
            Integer(function, event, "definitionId");
            eventId = CloudScriptParameter::Text(event, "liveEventId", function, kBadParameter);
            break;
        }
        default:
            break;
    }

    Json answer = Json::object();
    std::vector<ItemInstance> fightItems;
    std::vector<ItemInstance> further;
    Json fightCurrency = Json::object();
    if (won) {
        // Both items and both balances change in one transaction, so a throw from either grant
        // does not leave a half-paid win.
        context.Database.transaction([&] {
            fightItems = ItemGrants::Grant(context.Database, context.Title, context.PlayerId, {fightChest});
            further =
                ItemGrants::Grant(context.Database, context.Title, context.PlayerId, {battle::kFurtherItem});
            // Read after the grants, so the sums start from the balances those left. setBalance
            // takes the new total, not the difference: 40 held and 10 won is written as 50, and a
            // currency the player lacks counts as 0.
            const std::map<std::string, int> balances = context.Database.balances(context.PlayerId);
            const auto balance = [&](const char* code) {
                const auto it = balances.find(code);
                return it == balances.end() ? 0 : it->second;
            };
            context.Database.setBalance(context.PlayerId, battle::kExperienceCode,
                                        balance(battle::kExperienceCode) + battle::kExperienceWon);
            context.Database.setBalance(context.PlayerId, title_contract::currency::kSecondaryCode,
                                        balance(title_contract::currency::kSecondaryCode) + battle::kSoftWon);
        });
        fightCurrency[battle::kExperienceCode] = battle::kExperienceWon;
        fightCurrency[title_contract::currency::kSecondaryCode] = battle::kSoftWon;
    }
    // The event's fights so far, this one included.
    if (eventId) liveEvent = {{"results", LiveEventFunctions::RecordFight(context, *eventId, won)}};
    answer["fightGranted"] = ItemGrants::Records(fightItems);
    answer["fightCurrencyGranted"] = fightCurrency;
    answer["granted"] = ItemGrants::Records(further);
    answer["currencyGranted"] = Json::object();
    answer["completed"] = completed;
    answer["story"] = story;
    answer["challenge"] = challenge;
    answer["liveEvent"] = liveEvent;
    return answer;
}

// Changes nothing: it looks up each listed instance id among the caller's items and returns the
// stored records, not the ones sent. Order and duplicates are kept, and the first id not held
// fails the whole call.
Json BattleFunctions::ProcessGranted(CloudScriptContext& context, const Json& parameter) {
    const char* function = battle::kGrantedFunction;
    const Json& list = Member(function, parameter, battle::kGrantedList);
    if (!list.is_array())
        CloudScriptParameter::Refuse(function, kBadParameter + std::string(battle::kGrantedList));
    std::vector<ItemInstance> held;
    for (const Json& entry : list) {
        CloudScriptParameter::RequireObject(entry, function, kNotAnObject);
        const std::string id = CloudScriptParameter::Text(entry, "ItemInstanceId", function, kBadParameter);
        const std::optional<ItemInstance> item = context.Database.item(context.PlayerId, id);
        if (!item) throw CloudScriptFailure("AccessDenied", kNotGranted + id, std::string("at ") + function);
        held.push_back(*item);
    }
    return ItemGrants::Records(held);
}

void BattleFunctions::RequireDeveloper(const CloudScriptContext& context, const char* function) {
    if (!context.Developer)
        throw CloudScriptFailure("AccessDenied", kNotDeveloper, std::string("at ") + function);
}

Json BattleFunctions::ClientText(CloudScriptContext& context, const Json& parameter) {
    const char* function = title_contract::requests::kTextFunction;
    const std::string text =
        CloudScriptParameter::Text(parameter, title_contract::requests::kTextMember, function, kBadParameter);
    RequireDeveloper(context, function);
    const std::string_view prefix = title_contract::requests::kGrantFighterCommand;
    // rfind from position 0 can match only at the start, which makes this a prefix test. Text
    // without the prefix is acknowledged with an empty object.
    if (text.rfind(prefix, 0) != 0) return Json::object();
    const std::string id = text.substr(prefix.size());
    // One to nine digits pass, such as "12"; an empty id, "12a" or ten digits are refused.
    const bool digits = !id.empty() && id.size() <= 9 &&
                        id.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) CloudScriptParameter::Refuse(function, kBadParameter + std::string(title_contract::requests::kTextMember));
    const std::vector<CatalogItem>* catalog = context.Title.Catalog(context.Title.DefaultCatalogVersion());
    if (catalog) {
        for (const CatalogItem& item : *catalog) {
            if (item.ItemClass != title_contract::requests::kFighterItemClass) continue;
            // With exceptions off, bad text parses to a discarded value, which is not an object,
            // so the item is skipped.
            const Json data = Json::parse(item.CustomData, nullptr, false);
            if (!data.is_object() || !data.contains(title_contract::requests::kFighterMetadataId)) continue;
            const Json& metadata = data[title_contract::requests::kFighterMetadataId];
            // String and integer ids are both compared as text: metadata 12 or "12" matches a
            // request for "12", but neither matches "012".
            const std::string value = metadata.is_string() ? metadata.get<std::string>()
                                      : metadata.is_number_integer() ? std::to_string(metadata.get<long long>())
                                                                     : std::string();
            if (value != id) continue;
            // The first match in catalog order is granted and ends the search. Without a match, or
            // without a catalog, control reaches the throw below.
            return ItemGrants::Records(
                ItemGrants::Grant(context.Database, context.Title, context.PlayerId, {item.ItemId}));
        }
    }
    throw CloudScriptFailure("InvalidArguments", kNoSuchFighter + id, std::string("at ") + function);
}

void BattleFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(battle::kHealthFunction, &BattleFunctions::SyncHealth);
    functions.Add(battle::kResultFunction, &BattleFunctions::SubmitResult);
    functions.Add(battle::kGrantedFunction, &BattleFunctions::ProcessGranted);
    // The client's text request and signal are developer tools: an account without the developer right
    // gets a script error. A developer's text is a grant command, or only acknowledged.
    functions.Add(title_contract::requests::kTextFunction, &BattleFunctions::ClientText);
    functions.Add(title_contract::requests::kSignalFunction, [](CloudScriptContext& context, const Json&) {
        RequireDeveloper(context, title_contract::requests::kSignalFunction);
        return Json::object();
    });
}

}  // namespace platform::backend
