#pragma once
// The local player's card hand on the HUD. A least form until the HUD work lands: it keeps its owner,
// deck, slots and the cards removed.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"

class CardDeck;

class BattleCardList : public platform::Behaviour {
public:
    struct Slot {
        int32_t id = 0;
        int32_t kind = 0;
        int32_t flag = 0;
        int32_t state = 0;
        bool running = false;
        float charge = 0.0f;
    };

    void SetDeck(std::shared_ptr<CardDeck> deck) { deck_ = std::move(deck); }
    const std::shared_ptr<CardDeck>& get_Deck() const { return deck_; }
    void Init(int32_t owner, int32_t capacity, uint8_t showIds) {
        owner_ = owner;
        showIds_ = showIds;
        slots_.assign(static_cast<std::size_t>(capacity > 0 ? capacity : 0), Slot{});
    }
    void SetCard(int index, int32_t id, int32_t kind, int32_t flag, int32_t state, bool running, float charge) {
        if (index >= 0 && index < static_cast<int>(slots_.size()))
            slots_[static_cast<std::size_t>(index)] = {id, kind, flag, state, running, charge};
    }
    void RemoveCard(int32_t index) { removed_.push_back(index); }

    int32_t get_Owner() const { return owner_; }
    uint8_t get_ShowIds() const { return showIds_; }
    const std::vector<Slot>& get_Slots() const { return slots_; }
    const std::vector<int32_t>& get_Removed() const { return removed_; }

private:
    std::shared_ptr<CardDeck> deck_;
    int32_t owner_ = 0;
    uint8_t showIds_ = 0;
    std::vector<Slot> slots_;
    std::vector<int32_t> removed_;
};
