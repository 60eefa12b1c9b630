#include "platform/backend/cloudscript/member_list_functions.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace lists = title_contract::member_lists;

[[noreturn]] void refuse(const char* function, const std::string& message) {
    CloudScriptParameter::Refuse(function, message);
}

Json loadDecks(CloudScriptContext& context) {
    Json empty = Json::object();
    empty["decks"] = Json::array();
    Json record = PlayerState::Load(context, MemberListFunctions::kMemberLists, empty);
    if (!record.is_object() || !record.contains("decks") || !record["decks"].is_array()) record = empty;
    return record;
}

// The record's JSON text under the one member.
Json recordOf(const char* function, const Json& parameter) {
    const std::string text =
        CloudScriptParameter::Text(parameter, lists::kRecord, function, MemberListFunctions::kBadParameter);
    Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded()) refuse(function, MemberListFunctions::kBadRecord + std::string("not JSON"));
    return record;
}

std::string textMember(const char* function, const Json& deck, const char* name) {
    if (!deck.is_object() || !deck.contains(name) || !deck[name].is_string())
        refuse(function, MemberListFunctions::kBadRecord + std::string(name));
    return deck[name].get<std::string>();
}

// The deck's cards, each one of the player's own cards, none twice.
Json ownCards(CloudScriptContext& context, const char* function, const Json& deck) {
    if (!deck.contains("cards") || !deck["cards"].is_array())
        refuse(function, MemberListFunctions::kBadRecord + std::string("cards"));
    if (deck["cards"].size() > MemberListFunctions::kMaxCards)
        refuse(function, MemberListFunctions::kTooMany);
    Json cards = Json::array();
    std::set<std::string> seen;
    for (const Json& card : deck["cards"]) {
        if (!card.is_string()) refuse(function, MemberListFunctions::kBadRecord + std::string("cards"));
        const std::string id = card.get<std::string>();
        PlayerState::OwnItem(context, id, "CardItem", function);
        if (seen.insert(id).second) cards.push_back(id);
    }
    return cards;
}

bool flag(const Json& deck, const char* name, bool fallback) {
    return deck.contains(name) && deck[name].is_boolean() ? deck[name].get<bool>() : fallback;
}

}  // namespace

Json MemberListFunctions::LoadMemberLists(CloudScriptContext& context, const Json&) {
    return loadDecks(context);
}

Json MemberListFunctions::CreateMemberList(CloudScriptContext& context, const Json& parameter) {
    const char* function = lists::kCreateFunction;
    const Json deck = recordOf(function, parameter);
    const std::string fighter = textMember(function, deck, "fighter");
    PlayerState::OwnItem(context, fighter, "UnitItem", function);
    Json record = loadDecks(context);
    if (record["decks"].size() >= kMaxDecks) refuse(function, kTooMany);
    std::int64_t id = 0;
    for (const Json& stored : record["decks"]) {
        if (stored.is_object() && stored.contains("id") && stored["id"].is_number_integer())
            id = std::max(id, stored["id"].get<std::int64_t>());
    }
    Json created = Json::object();
    created["guid"] = context.PlayerId + "-deck-" + std::to_string(PlayerState::Next(context, "deckGuid"));
    created["id"] = id + 1;
    created["name"] = deck.contains("name") && deck["name"].is_string() ? deck["name"] : Json("");
    created["fighter"] = fighter;
    created["active"] = flag(deck, "active", true);
    created["cards"] = ownCards(context, function, deck);
    record["decks"].push_back(created);
    PlayerState::Store(context, kMemberLists, record);
    return created;
}

Json MemberListFunctions::SaveMemberLists(CloudScriptContext& context, const Json& parameter) {
    const char* function = lists::kSaveFunction;
    const Json decks = recordOf(function, parameter);
    if (!decks.is_array()) refuse(function, kBadRecord + std::string("not a list"));
    if (decks.empty()) refuse(function, kBadRecord + std::string("no deck"));
    if (decks.size() > kMaxDecks) refuse(function, kTooMany);
    const std::string fighter = textMember(function, decks.front(), "fighter");
    PlayerState::OwnItem(context, fighter, "UnitItem", function);
    Json record = loadDecks(context);
    // The fighter's stored decks by id; a saved deck may only change one of them.
    std::vector<Json> stored;
    Json others = Json::array();
    for (const Json& deck : record["decks"]) {
        if (deck.is_object() && deck.value("fighter", std::string()) == fighter) {
            stored.push_back(deck);
        } else {
            others.push_back(deck);
        }
    }
    Json kept = Json::array();
    for (const Json& deck : decks) {
        if (textMember(function, deck, "fighter") != fighter) refuse(function, kOneFighter);
        if (!deck.contains("id") || !deck["id"].is_number_integer())
            refuse(function, kBadRecord + std::string("id"));
        const auto id = deck["id"].get<std::int64_t>();
        const auto match = std::find_if(stored.begin(), stored.end(), [id](const Json& s) {
            return s.contains("id") && s["id"].is_number_integer() && s["id"].get<std::int64_t>() == id;
        });
        if (match == stored.end()) refuse(function, kUnknownDeck + std::to_string(id));
        Json updated = *match;
        if (deck.contains("name") && deck["name"].is_string()) updated["name"] = deck["name"];
        updated["active"] = flag(deck, "active", false);
        updated["cards"] = ownCards(context, function, deck);
        kept.push_back(updated);
    }
    for (Json& deck : kept) others.push_back(std::move(deck));
    record["decks"] = others;
    PlayerState::Store(context, kMemberLists, record);
    return Json::object();
}

Json MemberListFunctions::FighterDecks(CloudScriptContext& context, const std::string& fighterInstanceId) {
    Json decks = Json::array();
    const Json record = loadDecks(context);
    for (const Json& deck : record["decks"]) {
        if (!deck.is_object() || deck.value("fighter", std::string()) != fighterInstanceId) continue;
        Json cards = Json::array();
        if (deck.contains("cards") && deck["cards"].is_array()) {
            for (const Json& card : deck["cards"]) {
                if (!card.is_string()) continue;
                // A card the player no longer holds is left out.
                if (const auto item = context.Database.item(context.PlayerId, card.get<std::string>()))
                    cards.push_back(item->ItemId);
            }
        }
        decks.push_back(Json{{"guid", deck.value("guid", std::string())},
                             {"id", deck.value("id", 0)},
                             {"name", deck.value("name", std::string())},
                             {"active", deck.value("active", false)},
                             {"cards", cards}});
    }
    return decks;
}

void MemberListFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(title_contract::load_chain::kMemberLists, &MemberListFunctions::LoadMemberLists);
    functions.Add(lists::kCreateFunction, &MemberListFunctions::CreateMemberList);
    functions.Add(lists::kSaveFunction, &MemberListFunctions::SaveMemberLists);
}

}  // namespace platform::backend
