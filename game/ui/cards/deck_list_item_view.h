#pragma once

// A list item for one deck: its name, editable with a rename sent to the server, and an active-deck
// toggle. Without a deck it shows the empty look.

#include <functional>
#include <memory>
#include <string>

#include "game/ui/list_item_view.h"
#include "platform/core/object.h"

class CardDeck;
class OwnedUnitModel;

namespace platform {
class GameObject;
class InputField;
class Toggle;
}  // namespace platform

// What a deck item is bound to.
class DeckItemData : public platform::Object {
public:
    explicit DeckItemData(std::shared_ptr<CardDeck> deck) : Deck(std::move(deck)) {}
    std::shared_ptr<CardDeck> Deck;
};

class DeckListItemView : public ListItemView {
public:
    static constexpr const char* kNoOwner = "DeckListItemView: no fighter holds the deck";

    std::function<void(DeckListItemView&)> ActivateRequested;
    platform::Ref<platform::InputField> NameField;
    platform::Ref<platform::GameObject> DeckContent;
    platform::Ref<platform::GameObject> EmptyContent;
    platform::Ref<platform::Component> DeckOnlyObject;
    platform::Ref<platform::Component> EmptyOnlyObject;
    platform::Ref<platform::Toggle> ActiveToggle;

    std::shared_ptr<CardDeck> get_Deck() const;
    // The owned fighter that holds the deck, from the signed-in player's data; null without one.
    std::shared_ptr<OwnedUnitModel> GetOwner() const;

    void OnDataChanged() override;
    void Refresh() override;
    // Sends the new name; a failure puts the old one back.
    void Rename(const std::string& text);
    void OnToggle(bool isOn);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t toggleListener_ = 0;
};
