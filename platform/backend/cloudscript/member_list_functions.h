#pragma once
// The member-list functions: the card decks of the player's fighters. A deck names its fighter and its
// cards by inventory instance id, and every one must be the player's own; creation gives the deck its
// guid and the next free id of the player.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class MemberListFunctions {
public:
    static constexpr const char* kMemberLists = "memberLists";

    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kBadRecord = "the deck record cannot be read: ";
    static constexpr const char* kOneFighter = "the decks saved together must all be of one fighter";
    static constexpr const char* kUnknownDeck = "the fighter has no deck of id ";
    static constexpr const char* kTooMany = "too many decks or cards";
    // Bounds that keep one player's record small.
    static constexpr std::size_t kMaxDecks = 64;
    static constexpr std::size_t kMaxCards = 64;

    static nlohmann::ordered_json LoadMemberLists(CloudScriptContext& context, const nlohmann::ordered_json&);
    static nlohmann::ordered_json CreateMemberList(CloudScriptContext& context,
                                                   const nlohmann::ordered_json& parameter);
    static nlohmann::ordered_json SaveMemberLists(CloudScriptContext& context,
                                                  const nlohmann::ordered_json& parameter);
    // The fighter's decks as a fighter record carries them: cards as catalog item ids.
    static nlohmann::ordered_json FighterDecks(CloudScriptContext& context,
                                               const std::string& fighterInstanceId);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
