/*
 * Keeps a ring of prefab copies in items_: Fill makes them inactive, Show takes the one at cursor_
 * and sets its position, digits and animation, and OnDestroy destroys them.
 */
#include "game/battle/hud/damage_number_pool.h"

#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/hud_support.h"
#include "game/ui/digit_number_view.h"
#include "game/ui/world_point_follower.h"

void DamageNumberPool::Start() { Fill(); }

void DamageNumberPool::Fill() {
    // A second call adds no copies, so Fill may run before Start.
    if (!items_.empty() || !Prefab) return;
    for (int i = 0; i < PoolSize; ++i) {
        const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(Prefab, &transform(), false);
        copy->SetActive(false);
        BattleHudNames::Prepare(copy->GetComponent<platform::Animator>(),
                                {BattleHudNames::kDamageSmall, BattleHudNames::kDamageMedium,
                                 BattleHudNames::kDamageLarge});
        items_.push_back(copy);
    }
}

void DamageNumberPool::OnDestroy() {
    for (const platform::Ref<platform::GameObject>& item : items_)
        if (item) platform::Object::Destroy(item);
    items_.clear();
}

void DamageNumberPool::Show(int value, const platform::Vector3& worldPosition) {
    using namespace BattleHudNames;
    if (items_.empty()) return;
    const platform::Ref<platform::GameObject> item = items_[static_cast<std::size_t>(cursor_) % items_.size()];
    // The cursor moves on before the null check, so an empty entry loses one number and does not
    // stop the ring. With 3 copies it runs 0, 1, 2, 0.
    cursor_ = (cursor_ + 1) % static_cast<int>(items_.size());
    if (!item) return;
    item->SetActive(true);
    if (const auto follower = item->GetComponent<WorldPointFollower>()) follower->WorldPosition = worldPosition;
    if (const auto digits = item->GetComponent<DigitNumberView>()) digits->SetValue(value);
    // A limit belongs to the band above it: by default 29 is small, 30 to 99 medium, 100 and up
    // large.
    Fire(item->GetComponent<platform::Animator>(),
         value < SmallLimit ? kDamageSmall : value < LargeLimit ? kDamageMedium : kDamageLarge);
}
