#pragma once
// One deck of a fighter: its name, whether it is the active one, and its cards in order.
#include <string>
#include <utility>
#include <vector>

#include "game/data/owned_card.h"
#include "platform/core/object.h"

class CardDeck {
public:
    CardDeck() = default;
    explicit CardDeck(std::string name) : name_(std::move(name)) {}

    const std::string& get_Name() const { return name_; }
    bool get_IsActive() const { return active_; }
    void set_IsActive(bool active) { active_ = active; }
    std::vector<platform::Ref<OwnedCard>>& get_Cards() { return cards_; }
    const std::vector<platform::Ref<OwnedCard>>& get_Cards() const { return cards_; }

private:
    std::string name_;
    bool active_ = false;
    std::vector<platform::Ref<OwnedCard>> cards_;
};
