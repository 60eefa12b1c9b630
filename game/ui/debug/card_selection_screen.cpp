/*
 * Lays out a fighter's cards as a clickable grid and keeps the chosen ones in nine fixed slots.
 * Setup clears the slots, builds the grid and fills the slots from the stored table or, without
 * one, from the default selection. Grid clicks go to PlaceCard and slot clicks to RemoveCard; both
 * end in Refresh, which rewires the confirm button to match the slots. Save reads the slots back
 * into a table for the fighter id that Setup stored.
 */
#include "game/ui/debug/card_selection_screen.h"

#include <memory>
#include <optional>
#include <vector>

#include "game/data/battle_card_store.h"
#include "game/data/card_definition.h"
#include "game/data/master_data_store.h"
#include "game/ui/debug/card_slot_view.h"
#include "game/ui/debug/debug_ui_names.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

// Searches by BattleCardId, which is not assumed to equal the map key. The first match wins; an
// unknown id, such as the 0 of an empty slot, gives null when no card carries it.
std::shared_ptr<CardDefinition> MasterCard(int battleCardId) {
    for (const auto& [id, card] : MasterDataStore::Instance().Cards)
        if (card && card->BattleCardId == battleCardId) return card;
    return nullptr;
}

}  // namespace

// Returns null without a prefab, and also when the prefab has no CardSlotView, so callers must
// test the result before they set a callback.
platform::Ref<CardSlotView> CardSelectionScreen::MakeCell(platform::Transform& parent, float x, float y,
                                                          int cardId, int level, int rarity) {
    if (!CellPrefab) return nullptr;
    const auto cell = platform::Object::Instantiate(CellPrefab, &parent);
    cell->transform().setLocalPosition({x, y, 0.0f});
    const auto view = cell->GetComponent<CardSlotView>();
    if (view) view->Setup(cardId, level, rarity);
    return view;
}

void CardSelectionScreen::ClearSlots() {
    for (auto& slot : slots_) {
        if (slot) platform::Object::Destroy(&slot->gameObject());
        // Emptied at once, so PlaceCard finds the slot free whenever the destroyed object actually
        // goes away.
        slot = nullptr;
    }
}

void CardSelectionScreen::Setup(int fighterId) {
    fighterId_ = fighterId;
    ClearSlots();
    if (platform::Transform* const grid = transform().Find(DebugUiNames::kCardGridPath)) {
        const auto prefabRect = CellPrefab ? CellPrefab->GetComponent<platform::RectTransform>() : nullptr;
        const float width = prefabRect ? prefabRect->sizeDelta().x : 0.0f;
        const float pitch = width + DebugUiNames::kCardGridSpacing;
        int index = 0;
        for (const auto& [id, card] : MasterDataStore::Instance().Cards) {
            if (!card || card->FighterId != fighterId) continue;
            const int column = index % DebugUiNames::kCardGridColumns;
            const int row = index / DebugUiNames::kCardGridColumns;
            // Centres the columns on x = 0. With a 100 wide cell the pitch is 116, so column 0
            // lies at 116 * -4.5 = -522 and column 9 at 522.
            const float x =
                pitch * (static_cast<float>(column) - (DebugUiNames::kCardGridColumns - 1) / 2.0f);
            // Rows go downwards: row 0 at 180, row 1 at 20. The card with index 12 sits in column
            // 2 of row 1.
            const float y =
                DebugUiNames::kCardGridTop - DebugUiNames::kCardGridRowStep * static_cast<float>(row);
            const int cardId = card->BattleCardId;
            const int rarity = card->Rarity;
            // The id and rarity are captured by value because the click comes long after the
            // loop's variables are gone.
            if (const auto view = MakeCell(*grid, x, y, cardId, 1, rarity))
                view->Callback = [this, cardId, rarity](platform::GameObject&) {
                    PlaceCard(cardId, 1, rarity);
                };
            // Counts only this fighter's cards, so skipped ones leave no gaps in the grid.
            ++index;
        }
    }
    if (const auto stored = BattleCardStore::GetCardTable(fighterId)) {
        // Only the id row of the stored table is read. The rarity comes from the master data, with
        // 0 for an unknown card, and the level is set to 1.
        for (const int32_t cardId : (*stored)[0]) {
            const auto card = MasterCard(cardId);
            PlaceCard(cardId, 1, card ? card->Rarity : 0);
        }
    } else {
        for (int k = 0; k < kSlotCount; ++k)
            PlaceCard(DebugUiNames::kDefaultSelection[0][k], DebugUiNames::kDefaultSelection[1][k], 0);
    }
    // PlaceCard refreshes only after it placed a cell, so this call sets up the confirm button
    // even when no slot was filled.
    Refresh();
}

void CardSelectionScreen::PlaceCard(int cardId, int level, int rarity) {
    int slot = 0;
    while (slot < kSlotCount && slots_[slot]) ++slot;
    if (slot == kSlotCount) return;
    platform::Transform* const row = transform().Find(DebugUiNames::kSlotRowPath);
    // Slot 0 lies at x = -580 and slot 8 at -580 + 8 * 176 = 828.
    const float x = DebugUiNames::kSlotFirstX + DebugUiNames::kSlotStep * static_cast<float>(slot);
    const auto view = MakeCell(row ? *row : transform(), x, DebugUiNames::kSlotY, cardId, level, rarity);
    if (!view) return;
    // The captured index stays right because removing a card never shifts the others. The gap it
    // leaves is the first one filled again if no lower slot is empty.
    view->Callback = [this, slot](platform::GameObject&) { RemoveCard(slot); };
    slots_[slot] = view;
    Refresh();
}

void CardSelectionScreen::RemoveCard(int slot) {
    if (slot < 0 || slot >= kSlotCount || !slots_[slot]) return;
    platform::Object::Destroy(&slots_[slot]->gameObject());
    slots_[slot] = nullptr;
    Refresh();
}

bool CardSelectionScreen::IsFull() const {
    for (const auto& slot : slots_)
        if (!slot) return false;
    return true;
}

std::array<int32_t, CardSelectionScreen::kSlotCount> CardSelectionScreen::SlotCardIds() const {
    std::array<int32_t, kSlotCount> ids{};
    for (int k = 0; k < kSlotCount; ++k) ids[k] = slots_[k] ? slots_[k]->CardId : 0;
    return ids;
}

platform::Ref<CardSlotView> CardSelectionScreen::SlotView(int slot) const {
    return slot >= 0 && slot < kSlotCount ? slots_[slot] : nullptr;
}

void CardSelectionScreen::Refresh() {
    platform::Transform* const confirm = transform().Find(DebugUiNames::kConfirmButton);
    if (!confirm) return;
    const bool full = IsFull();
    if (const auto button = confirm->gameObject().GetComponent<platform::Button>()) {
        // Refresh runs after every change, so the old listeners must go first; otherwise one click
        // would run several saves and closes.
        button->RemoveAllListeners();
        if (full)
            button->AddListener([this] {
                // Saving has to come before closing, since Close destroys the object that holds
                // the slots.
                Save();
                Close();
            });
        else
            button->AddListener([this] { Close(); });
    }
    if (const auto image = confirm->gameObject().GetComponent<platform::Image>())
        image->setColor(full ? platform::Color{1.0f, 1.0f, 1.0f, 1.0f}
                             : platform::Color{0.5f, 0.5f, 0.5f, 1.0f});
    if (platform::Transform* const label = confirm->Find(DebugUiNames::kLabelChild))
        if (const auto text = label->gameObject().GetComponent<platform::Text>())
            text->setText(full ? DebugUiNames::kSaveLabel : DebugUiNames::kCloseLabel);
}

void CardSelectionScreen::Save() {
    BattleCardStore::CardTable table{};
    for (int k = 0; k < kSlotCount; ++k) {
        const int32_t cardId = slots_[k] ? slots_[k]->CardId : 0;
        table[0][k] = cardId;
        // The second row receives the card type, or 0 when the master data has no such card.
        const auto card = MasterCard(cardId);
        table[1][k] = card ? static_cast<int32_t>(card->CardType) : 0;
    }
    BattleCardStore::SetCardTable(fighterId_, table);
}

void CardSelectionScreen::Close() {
    platform::Object::Destroy(&gameObject());
}
