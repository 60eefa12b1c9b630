#pragma once
// The deck page's card container: the screen model holds the deck and the card views made for it,
// and the view lays those views out under its container.
#include <memory>
#include <string>
#include <vector>

#include "game/debug/views/card_icon_view.h"
#include "game/ui/bound_view.h"
#include "platform/core/object.h"

class CardDeck;

namespace platform {
class Transform;
}

class DeckScreenModel : public ScreenModel {
public:
    std::shared_ptr<CardDeck> Deck;
    std::vector<platform::Ref<CardIconView>> Items;

    std::string ToString() const override { return "DeckScreenModel"; }
};

class DeckCardListView : public TrackedView {
public:
    platform::Ref<platform::Transform> Container;

    const std::shared_ptr<DeckScreenModel>& get_Model() const { return model_; }
    void set_Model(std::shared_ptr<DeckScreenModel> model) { model_ = std::move(model); }
    // Every item view of the model, in list order, moves under the container.
    void ReparentItems();

private:
    std::shared_ptr<DeckScreenModel> model_;
};
