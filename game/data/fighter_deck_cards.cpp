/*
 * Converts a deck record's card texts to integers and hands them to the fighter, in their original
 * order, together with the record.
 */
#include "game/data/fighter_deck_cards.h"

#include <charconv>
#include <string>
#include <vector>

#include "game/data/fighter_record.h"
#include "game/data/owned_unit_model.h"

void AddFighterDeckCards(OwnedUnitModel& fighter, const FighterDeckRecord& deck) {
    std::vector<int> ids;
    for (const std::string& text : deck.cards) {
        int id = 0;
        const char* end = text.data() + text.size();
        const auto [next, error] = std::from_chars(text.data(), end, id);
        // from_chars can stop early without an error, so the end is compared as well: "12a" stops
        // at the letter and is dropped. A number too large for int is dropped through the error
        // code.
        if (error == std::errc() && next == end && !text.empty()) ids.push_back(id);
    }
    fighter.AddDeckFromRecord(ids, deck);
}
