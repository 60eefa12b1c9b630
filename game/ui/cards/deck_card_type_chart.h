#pragma once

// The card-type make-up of a deck: one count text per card type, and a bar chart whose bars stand
// largest first, the first non-empty gauge full and the others relative to it.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class CardDeck;

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class DeckCardTypeChart : public BaseBehaviour {
public:
    static constexpr std::size_t kTypeCount = 5;
    static constexpr const char* kNoDeck = "DeckCardTypeChart: no deck to show";
    static constexpr const char* kNoBar = "DeckCardTypeChart: no bar for card type ";

    // By card type number; unset texts are skipped.
    std::array<platform::Ref<platform::Text>, kTypeCount> CountTexts;
    // One per card type, each on an object named after the type's enumerator name.
    std::vector<platform::Ref<platform::Component>> Bars;
    std::vector<platform::Ref<platform::Image>> Gauges;

    // Counts the deck's cards per type (types without cards count 0) and lays the bars out; no deck
    // counts nothing and leaves the bars alone.
    void Show(const std::shared_ptr<CardDeck>& deck);
    // The object of the first bar with that name; null when none.
    platform::GameObject* FindBar(std::string_view name) const;
    const std::array<int, kTypeCount>& get_Counts() const { return counts_; }

private:
    void LayOutBars(const std::vector<std::pair<int, int>>& entries, int total);

    std::array<int, kTypeCount> counts_{};
};
