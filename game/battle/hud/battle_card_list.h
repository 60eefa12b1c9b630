#pragma once
// The local player's card hand on the HUD: slot views from a pool of 9 made at each round start, laid
// out in one row (fewer than 6 cards) or three columns, bound to the cards of the local deck.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/hud/battle_card_slot_view.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class CardDeck;

class BattleCardList : public platform::Behaviour {
public:
    static constexpr int kPoolSize = 9;
    static constexpr float kLayoutHeight = 512.0f;

    platform::Ref<platform::GameObject> SlotPrefab;

    // Scales the list so its content is laid out for a height of 512.
    void Awake() override;
    void SetDeck(std::shared_ptr<CardDeck> deck) { deck_ = std::move(deck); }
    const std::shared_ptr<CardDeck>& get_Deck() const { return deck_; }
    void Init(int32_t owner, int32_t capacity, uint8_t showIds);
    // An index outside the capacity is ignored; a tenth card (pool used up) is never shown.
    void SetCard(int index, int32_t id, int32_t kind, int32_t flag, int32_t state, bool active, float charge);
    // The deck hears of a used card with an id; the slot flies off and is destroyed 1 s later.
    void RemoveCard(int32_t index);

    int32_t get_Owner() const { return owner_; }
    int32_t get_Capacity() const { return static_cast<int32_t>(slots_.size()); }
    bool get_ShowIds() const { return showIds_; }
    // The slot view of an index, or none.
    platform::Ref<BattleCardSlotView> GetSlot(int index) const;

private:
    std::shared_ptr<CardDeck> deck_;
    int32_t owner_ = 0;
    bool showIds_ = false;
    std::vector<platform::Ref<BattleCardSlotView>> slots_;
    std::array<platform::Ref<BattleCardSlotView>, kPoolSize> pool_{};
    int poolCursor_ = 0;
};
