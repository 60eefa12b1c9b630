#pragma once
// A screen that assembles a fighter's nine-card selection: the fighter's cards as a grid, nine
// slots above it, and a confirm button that saves a full selection into the battle scene's card
// table under the fighter id (else only closes).
#include <array>
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class CardSlotView;

class CardSelectionScreen : public platform::Behaviour {
public:
    static constexpr int kSlotCount = 9;

    platform::Ref<platform::GameObject> CellPrefab;

    int get_FighterId() const { return fighterId_; }
    void set_FighterId(int id) { fighterId_ = id; }

    void Setup(int fighterId);
    // Into the first empty slot; a full selection takes nothing.
    void PlaceCard(int cardId, int level, int rarity);
    void RemoveCard(int slot);
    void Refresh();
    void Save();
    void Close();

    bool IsFull() const;
    // 0 for an empty slot.
    std::array<int32_t, kSlotCount> SlotCardIds() const;
    platform::Ref<CardSlotView> SlotView(int slot) const;

private:
    platform::Ref<CardSlotView> MakeCell(platform::Transform& parent, float x, float y, int cardId, int level,
                                         int rarity);
    void ClearSlots();

    int fighterId_ = 0;
    std::array<platform::Ref<CardSlotView>, kSlotCount> slots_{};
};
