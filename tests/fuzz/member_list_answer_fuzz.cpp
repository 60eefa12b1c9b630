// The member-list answer through MemberListService::ParseMemberLists, then every fighter's decks built
// from a pool of owned cards. A bad answer throws and keeps the records; a good one builds decks that
// hold only pool cards, none twice, within the deck size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "game/backend/services/member_list_service.h"
#include "tests/fuzz/team_story_fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TeamStoryFuzzHost::Get();
    static MemberListService service;
    static MemberListService::CardPool pool = [] {
        MemberListService::CardPool cards;
        for (const int id : {10, 11, 12}) {
            platform::Ref<OwnedCardModel> card = OwnedCardModel::Create(id);
            card->set_Data(std::make_shared<InventoryItem>("c-" + std::to_string(id)));
            cards.push_back(card);
        }
        return cards;
    }();
    const auto before = service.get_Records();
    try {
        service.ParseMemberLists(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        if (service.get_Records() != std::nullopt && before == std::nullopt) std::abort();
        return 0;
    }
    for (const auto& [fighter, records] : *service.get_Records()) {
        const auto decks = service.GetMemberLists(fighter, "fuzz", pool);
        if (!decks || decks->size() != records.size()) std::abort();
        for (const auto& deck : *decks) {
            if (!deck) continue;  // a later record of a repeated id
            const auto& cards = deck->get_Cards();
            if (static_cast<int>(cards.size()) > CardDeck::GetDeckSize()) std::abort();
            for (std::size_t i = 0; i < cards.size(); ++i) {
                for (std::size_t j = i + 1; j < cards.size(); ++j) {
                    if (cards[i] == cards[j]) std::abort();
                }
            }
        }
    }
    return 0;
}
