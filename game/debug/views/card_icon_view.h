#pragma once
// The icon and name of one card of a deck.
#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class OwnedCardModel;

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

class CardIconView : public BaseBehaviour {
public:
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Text> Label;

    const platform::Ref<OwnedCardModel>& get_Card() const { return card_; }
    // Stores the card and refreshes.
    void set_Card(platform::Ref<OwnedCardModel> card);
    // A card without a definition leaves the view as it is.
    void Refresh();
    void SetIcon(const platform::Ref<platform::Sprite>& sprite);

private:
    platform::Ref<OwnedCardModel> card_;
};
