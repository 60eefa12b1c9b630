/*
 * Keeps the hand as two sets of views: a pool filled by Init and the slots indexed by card
 * position. SetCard moves a view from the pool into its slot when that slot is empty, places it
 * once and afterwards only refreshes it, while RemoveCard empties the slot again. Init must run
 * before cards are set, since it fixes the capacity and builds the pool.
 */
#include "game/battle/hud/battle_card_list.h"

#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/owned_card_model.h"
#include "game/battle/hud/battle_hud_names.h"
#include "platform/ui/rect_transform.h"

namespace {

platform::RectTransform* rectOf(platform::Transform& transform) {
    return dynamic_cast<platform::RectTransform*>(&transform);
}

}  // namespace

void BattleCardList::Awake() {
    platform::RectTransform* const rect = rectOf(transform());
    if (!rect || rect->rect().height <= 0.0f) return;
    // A rect 256 high gives 0.5, multiplied into the scale the list already has.
    const float scale = rect->rect().height / kLayoutHeight;
    const platform::Vector3 s = rect->localScale();
    rect->setLocalScale({s.x * scale, s.y * scale, s.z * scale});
}

void BattleCardList::Init(int32_t owner, int32_t capacity, uint8_t showIds) {
    for (const auto& slot : slots_)
        if (slot) platform::Object::Destroy(&slot->gameObject());
    // A view handed out has left the pool, so these two loops do not destroy the same object
    // twice.
    for (auto& pooled : pool_) {
        if (pooled) platform::Object::Destroy(&pooled->gameObject());
        pooled = nullptr;
    }
    owner_ = owner;
    showIds_ = showIds != 0;
    slots_.assign(static_cast<std::size_t>(capacity > 0 ? capacity : 0), nullptr);
    poolCursor_ = 0;
    if (!SlotPrefab) return;
    for (auto& pooled : pool_) {
        const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(SlotPrefab, &transform(), false);
        copy->SetActive(false);
        pooled = copy->GetComponent<BattleCardSlotView>();
    }
}

void BattleCardList::SetCard(int index, int32_t id, int32_t kind, int32_t flag, int32_t state, bool active,
                             float charge) {
    if (index < 0 || index >= get_Capacity()) return;
    platform::Ref<BattleCardSlotView>& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot) {
        if (poolCursor_ >= kPoolSize || !pool_[static_cast<std::size_t>(poolCursor_)]) return;
        slot = pool_[static_cast<std::size_t>(poolCursor_)];
        pool_[static_cast<std::size_t>(poolCursor_)] = nullptr;
        ++poolCursor_;
        slot->gameObject().SetActive(true);
        platform::RectTransform* const own = rectOf(transform());
        if (platform::RectTransform* const placed = rectOf(slot->transform()); own && placed) {
            const platform::Rect size = own->rect();
            // The list's width in units of a 512-high layout: 1000 by 250 gives a step of 2048.
            const float step = size.height > 0.0f ? size.width * kLayoutHeight / size.height : 0.0f;
            const int capacity = get_Capacity();
            if (capacity < 6) {
                placed->setAnchoredPosition({step * static_cast<float>(index), placed->anchoredPosition().y});
            } else {
                // Rounds up: 7 cards need 3 rows. Index 4 then lands in the middle column, x = 0,
                // and the middle row, y = 1.5 * 512 = 768.
                const int rows = (capacity + 2) / 3;
                placed->setAnchoredPosition({step * static_cast<float>(index % 3 - 1),
                                             (static_cast<float>(rows - index / 3 - 1) + 0.5f) * kLayoutHeight});
            }
        }
        slot->Setup(owner_, index, showIds_);
    }
    platform::Ref<OwnedCardModel> card;
    if (deck_) {
        // The first deck card with this battle id wins; without a deck or a match the slot is
        // still updated, with an empty card.
        for (const platform::Ref<OwnedCard>& owned : deck_->get_Cards()) {
            const platform::Ref<OwnedCardModel> model = owned.as<OwnedCardModel>();
            if (model && model->get_Definition() && model->get_Definition()->BattleCardId == id) {
                card = model;
                break;
            }
        }
    }
    slot->SetCard(id, kind, flag, state, active, card, charge);
}

void BattleCardList::RemoveCard(int32_t index) {
    if (index < 0 || index >= get_Capacity()) return;
    platform::Ref<BattleCardSlotView>& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot) return;
    if (slot->get_CardId() >= 0 && deck_) deck_->RaiseCardUsed(slot->get_CardId());
    slot->PlayUsed();
    platform::Object::Destroy(&slot->gameObject(), BattleHudNames::kCardDestroyDelay);
    // Cleared at once, so during the delay GetSlot finds nothing here and a new card takes the
    // next pooled view, not the one leaving.
    slot = nullptr;
}

platform::Ref<BattleCardSlotView> BattleCardList::GetSlot(int index) const {
    return index >= 0 && index < get_Capacity() ? slots_[static_cast<std::size_t>(index)] : nullptr;
}
