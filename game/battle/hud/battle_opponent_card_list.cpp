#include "game/battle/hud/battle_opponent_card_list.h"

#include <string>

#include "game/battle/hud/battle_hud_names.h"
#include "platform/core/debug.h"
#include "platform/ui/rect_transform.h"

void BattleOpponentCardList::Init(int32_t owner, int32_t capacity) {
    for (const auto& view : views_)
        if (view) platform::Object::Destroy(&view->gameObject());
    owner_ = owner;
    const auto count = static_cast<std::size_t>(capacity > 0 ? capacity : 0);
    views_.assign(count, nullptr);
    charging_.assign(count, false);
    ready_.assign(count, false);
}

void BattleOpponentCardList::UpdateCardCharge(int index, float ratio) {
    if (index < 0 || index >= get_Capacity()) {
        platform::Debug::LogWarning("BattleOpponentCardList: no card " + std::to_string(index));
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (CardPrefab && !views_[i]) {
        const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(CardPrefab, &transform(), false);
        auto* const placed = dynamic_cast<platform::RectTransform*>(&copy->transform());
        auto* const own = dynamic_cast<platform::RectTransform*>(&transform());
        if (placed && own)
            placed->setAnchoredPosition({static_cast<float>(index - get_Capacity() + 1) * own->rect().width,
                                         placed->anchoredPosition().y});
        views_[i] = copy->GetComponent<platform::Animator>();
    }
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
    platform::Object::Destroy(&views_[i]->gameObject(), BattleHudNames::kCardDestroyDelay);
    views_[i] = nullptr;
}

platform::Ref<platform::Animator> BattleOpponentCardList::GetView(int index) const {
    return index >= 0 && index < get_Capacity() ? views_[static_cast<std::size_t>(index)] : nullptr;
}

int BattleOpponentCardList::GetChargeStage(int index) const {
    if (index < 0 || index >= get_Capacity()) return 0;
    const auto i = static_cast<std::size_t>(index);
    return ready_[i] ? 2 : charging_[i] ? 1 : 0;
}
