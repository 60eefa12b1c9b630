#pragma once
// A fighter's items on the title's side: unlocking a fighter with its unlock item, crafting a card into
// a fighter's inventory, and reading and buying a fighter's masteries. Each function reaches only the caller's own
// fighters and items.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class FighterItemFunctions {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing, empty or not a text: ";
    static constexpr const char* kNoUnlock = "the title has no unlock of ";
    static constexpr const char* kNotEnough = "the player holds too little of the unlock item ";
    static constexpr const char* kAlreadyOwned = "the player already has the fighter ";
    static constexpr const char* kNoCard = "the catalog has no card ";
    static constexpr const char* kTooPoor = "the player cannot pay for the card ";
    static constexpr const char* kCardClass = "Card";
    static constexpr const char* kNoFighterCard = "the fighter holds no card item ";
    static constexpr const char* kMasteryGuidPrefix = "masteries-";
    static constexpr const char* kNotAnId = "parameter is not a decimal mastery id: ";
    static constexpr const char* kNoOption = "the title has no mastery option ";
    static constexpr const char* kOtherGroup = "the mastery option belongs to another group: ";
    static constexpr const char* kMaxRank = "the mastery is at its highest rank: ";
    static constexpr const char* kNoSkillPoints = "the fighter has no skill point left";
    static constexpr const char* kTooPoorToSwitch = "the player cannot pay for the switch to ";

    // Parameter: the unlock item's catalog id. Spends the count the unlock takes and grants the fighter;
    // answers the granted list. Errors: "ItemNotFound" (no such unlock), "AccessDenied" (too little of the
    // unlock item), "AlreadyOwned".
    static nlohmann::ordered_json UnlockFighter(CloudScriptContext& context,
                                                const nlohmann::ordered_json& parameter);
    // Parameters: the fighter's instance id, the card's catalog id. Pays the craft cost in soft currency
    // and grants the card to the fighter; answers the granted list. Errors: "AccessDenied" (not the
    // caller's fighter), "ItemNotFound" (no such card), "InsufficientFunds".
    static nlohmann::ordered_json CraftCard(CloudScriptContext& context,
                                            const nlohmann::ordered_json& parameter);
    // Parameters: the fighter's instance id, the card item's instance id. Takes the card out of the
    // fighter's inventory; answers an empty object. Errors: "AccessDenied" (not the caller's fighter),
    // "ItemNotFound" (the fighter holds no such card item).
    static nlohmann::ordered_json RemoveCard(CloudScriptContext& context,
                                             const nlohmann::ordered_json& parameter);
    // Parameter: the fighter's instance id. Answers its mastery record: the stored one, else the title's
    // starting record of the fighter's catalog item, else none held.
    static nlohmann::ordered_json Masteries(CloudScriptContext& context,
                                            const nlohmann::ordered_json& parameter);
    // Parameters: the fighter's instance id, the group's and the option's mastery ids as decimal texts.
    // When the fighter holds another option of the group, the switch replaces it (its rank kept) for
    // the option's cost in the fighter's class currency; otherwise one skill point buys the option or
    // one more rank of it (an id listed once per rank). Answers the fighter's state and its mastery
    // record. Errors: "InvalidParameter" (a bad id, another group, the highest rank, no skill point),
    // "AccessDenied" (not the caller's fighter), "ItemNotFound" (no such option),
    // "InsufficientFunds".
    static nlohmann::ordered_json BuyMastery(CloudScriptContext& context,
                                             const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
