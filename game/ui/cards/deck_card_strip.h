#pragma once

// A deck's name and a pair of card-type images per card.

#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class OwnedCard;

namespace platform {
class Image;
class Text;
}  // namespace platform

class DeckCardStrip : public BaseBehaviour {
public:
    platform::Ref<platform::Text> Title;
    std::vector<platform::Ref<platform::Image>> SecondImages;
    std::vector<platform::Ref<platform::Image>> TypeImages;

    // Slots beyond the cards keep what they showed; a card that is not an owned card model leaves
    // its slot too.
    void SetDeck(const std::string& name, const std::vector<platform::Ref<OwnedCard>>& cards);
};
