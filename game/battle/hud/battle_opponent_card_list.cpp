/*
 * Runs the opponent's hand as a pool of card animators that move in a circle: from the spares to a
 * slot in the hand, then to the retiring list once used, and back to the spares when their delay
 * ends. The slot views and the charging and ready flags are parallel lists of one size, which is
 * the capacity. Init sets that size and has to come first, since before it there are no valid
 * indexes. After that, charge updates bring cards out, RemoveCard retires them, and Update counts
 * the delays down.
 */
#include "game/battle/hud/battle_opponent_card_list.h"

#include <string>

#include "game/battle/hud/battle_hud_names.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

void BattleOpponentCardList::Init(int32_t owner, int32_t capacity) {
    // Cards of an earlier hand may sit in any of the three lists, so each list is emptied of its
    // objects before being reset; otherwise the old cards would stay in the scene.
    for (const auto& view : views_)
        if (view) platform::Object::Destroy(&view->gameObject());
    for (const Retiring& card : retiring_)
        if (card.view) platform::Object::Destroy(&card.view->gameObject());
    for (const auto& view : spares_)
        if (view) platform::Object::Destroy(&view->gameObject());
    retiring_.clear();
    spares_.clear();
    owner_ = owner;
    // A negative capacity counts as 0 and leaves an empty hand, which refuses every index.
    const auto count = static_cast<std::size_t>(capacity > 0 ? capacity : 0);
    views_.assign(count, nullptr);
    charging_.assign(count, false);
    ready_.assign(count, false);
    // A hand shown while the last one plays out: made now, not in the fight.
    retiring_.reserve(count);
    spares_.reserve(2 * count);
    if (!CardPrefab) return;
    // A capacity of 5 makes 10 hidden cards: 5 for the hand and 5 for used cards still playing
    // out.
    for (std::size_t i = 0; i < 2 * count; ++i) {
        const platform::Ref<platform::GameObject> card = platform::Object::Instantiate(CardPrefab, &transform(), false);
        card->SetActive(false);
        if (const platform::Ref<platform::Animator> animator = card->GetComponent<platform::Animator>()) {
            animator->Prepare({BattleHudNames::kOpponentChargeStart, BattleHudNames::kOpponentReady,
                               BattleHudNames::kOpponentUsed});
            spares_.push_back(animator);
        }
    }
}

void BattleOpponentCardList::UpdateCardCharge(int index, float ratio) {
    if (index < 0 || index >= get_Capacity()) {
        platform::Debug::LogWarning("BattleOpponentCardList: no card " + std::to_string(index));
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    // The first update brings the card out, even at ratio 0, when it appears without a charge
    // animation.
    if (CardPrefab && !views_[i]) views_[i] = TakeView(index);
    // Each flag lets its trigger fire once per card. A first ratio of 1 fires both, start before
    // ready. A ratio that falls again does not clear the flags; RemoveCard or Init does.
    if (ratio > 0.0f && !charging_[i]) {
        if (views_[i]) views_[i]->SetTrigger(BattleHudNames::kOpponentChargeStart);
        charging_[i] = true;
    }
    if (ratio >= 1.0f && !ready_[i]) {
        if (views_[i]) views_[i]->SetTrigger(BattleHudNames::kOpponentReady);
        ready_[i] = true;
    }
}

void BattleOpponentCardList::RemoveCard(int32_t index) {
    if (index < 0 || index >= get_Capacity()) return;
    const auto i = static_cast<std::size_t>(index);
    if (!views_[i]) return;
    views_[i]->SetTrigger(BattleHudNames::kOpponentUsed);
    charging_[i] = false;
    ready_[i] = false;
    retiring_.push_back({views_[i], BattleHudNames::kCardDestroyDelay});
    // The slot is free at once, so the next charge update can show a new card there while the used
    // one is still playing out.
    views_[i] = nullptr;
}

// A spare card shown again with a clean animator, else a new copy of the prefab; placed at the index.
platform::Ref<platform::Animator> BattleOpponentCardList::TakeView(int index) {
    platform::Ref<platform::GameObject> card;
    // Spares whose object is gone are dropped until a live one turns up.
    while (!card && !spares_.empty()) {
        const platform::Ref<platform::Animator> spare = spares_.back();
        spares_.pop_back();
        if (!spare) continue;
        // Triggers left over from the card's last use would otherwise start an animation on the
        // new card, so they are reset before it is shown.
        for (const char* trigger : {BattleHudNames::kOpponentChargeStart, BattleHudNames::kOpponentReady,
                                    BattleHudNames::kOpponentUsed})
            spare->ResetTrigger(trigger);
        spare->ClearCalls();
        card = &spare->gameObject();
        card->SetActive(true);
    }
    if (!card) card = platform::Object::Instantiate(CardPrefab, &transform(), false);
    auto* const placed = dynamic_cast<platform::RectTransform*>(&card->transform());
    auto* const own = dynamic_cast<platform::RectTransform*>(&transform());
    // The last index sits at x 0 and lower ones run to the left, one list width apart. With
    // capacity 5 and width 100, index 4 is at 0 and index 0 at -400. The prefab's y is kept.
    if (placed && own)
        placed->setAnchoredPosition({static_cast<float>(index - get_Capacity() + 1) * own->rect().width,
                                     placed->anchoredPosition().y});
    return card->GetComponent<platform::Animator>();
}

void BattleOpponentCardList::Update() {
    const float step = platform::Time::deltaTime();
    std::size_t kept = 0;
    // Compacts the list in place, keeping its order. With a step of 0.2, cards with 0.1 and 0.5
    // seconds left end as one entry: the first joins the spares, the second moves to position 0
    // with 0.3 left.
    for (std::size_t i = 0; i < retiring_.size(); ++i) {
        Retiring& card = retiring_[i];
        if (!card.view) continue;
        card.secondsLeft -= step;
        if (card.secondsLeft > 0.0f) {
            if (kept != i) retiring_[kept] = std::move(card);
            ++kept;
            continue;
        }
        card.view->gameObject().SetActive(false);
        spares_.push_back(std::move(card.view));
    }
    retiring_.resize(kept);
}

platform::Ref<platform::Animator> BattleOpponentCardList::GetView(int index) const {
    return index >= 0 && index < get_Capacity() ? views_[static_cast<std::size_t>(index)] : nullptr;
}

int BattleOpponentCardList::GetChargeStage(int index) const {
    if (index < 0 || index >= get_Capacity()) return 0;
    const auto i = static_cast<std::size_t>(index);
    // Ready is tested first, because a ready card has its charging flag set as well.
    return ready_[i] ? 2 : charging_[i] ? 1 : 0;
}
