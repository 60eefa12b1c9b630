#pragma once
// The challenge mode on the title's side: the opponents a player is offered (other players' dojos from
// the world, a new choice at each renewal, paid or free), the player's defending team, the defence
// status with its rewards, and the player's challenge counters. Each player's state is their own.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class ChallengeFunctions {
public:
    // Player records.
    static constexpr const char* kOpponents = "opponents";
    static constexpr const char* kDojo = "dojo";
    static constexpr const char* kCounts = "challengeCounts";
    static constexpr const char* kRenewals = "opponentRenewals";

    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kCannotPay = "the balance does not pay for a renewal";
    static constexpr const char* kEmptyTeam = "the defending team has no fighter";
    static constexpr const char* kTwice = "a fighter defends twice: ";
    static constexpr const char* kNotOffered = "no offered opponent has the player id ";

    // One finished fight of the player's attack on an offered opponent.
    struct Attack {
        // One entry per member of the challenge team, in team order: the member's outcome code once it
        // fought, else -1 (a fighter outside the team is added after them).
        nlohmann::ordered_json results;
        // Every entry settled.
        bool completed = false;
        // The catalog item a won fight grants in place of the fight's usual chest: the opponent's win
        // reward when it names one of the catalog, else empty.
        std::string winChest;
    };

    // Parameter: the paid flag. A paid renewal costs the renewal price in the primary currency.
    static nlohmann::ordered_json Renew(CloudScriptContext& context, const nlohmann::ordered_json& parameter);
    // The opponents of the last renewal, else the world's list.
    static nlohmann::ordered_json Opponents(CloudScriptContext& context, const nlohmann::ordered_json&);
    // The player's dojo as last saved, else the world's.
    static nlohmann::ordered_json Dojo(CloudScriptContext& context, const nlohmann::ordered_json&);
    // Parameter: the defenders' instance ids, the player's own fighters. Answers the new team's id.
    static nlohmann::ordered_json SaveDefenceTeam(CloudScriptContext& context,
                                                  const nlohmann::ordered_json& parameter);
    static nlohmann::ordered_json Status(CloudScriptContext& context, const nlohmann::ordered_json&);
    // The world's defence rewards while points are accumulated (the points then start again), else none.
    static nlohmann::ordered_json Collect(CloudScriptContext& context, const nlohmann::ordered_json&);
    static nlohmann::ordered_json Counts(CloudScriptContext& context, const nlohmann::ordered_json&);
    // Keeps the attacker's outcome in the opponent's results until the attack is completed (then they
    // start empty again); an opponent the player was not offered is
    // an "InvalidParameter" script error of the function.
    static Attack RecordAttack(CloudScriptContext& context, const std::string& opponentId,
                               const std::string& attacker, int outcome, const char* function);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
