#pragma once

// The card-type counts of a deck: one text per card type.

#include <array>
#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class CardDeck;

namespace platform {
class Text;
}

class DeckCardTypeChart : public BaseBehaviour {
public:
    static constexpr std::size_t kTypeCount = 5;

    // By card type number; unset texts are skipped.
    std::array<platform::Ref<platform::Text>, kTypeCount> CountTexts;

    // Counts the deck's cards per type (types without cards count 0); no deck counts nothing.
    void Show(const std::shared_ptr<CardDeck>& deck);
    const std::array<int, kTypeCount>& get_Counts() const { return counts_; }

private:
    std::array<int, kTypeCount> counts_{};
};
