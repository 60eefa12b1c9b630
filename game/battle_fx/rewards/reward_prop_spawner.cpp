/*
 * Turns reward items into props: Init copies the plan's top-level items into a queue,
 * SpawnFirstPending takes one off, and Spawn instantiates a prefab per item and starts Layout.
 * Layout places the props, waits AppearDelay, reveals them and then calls onDone. Each Spawn first
 * collects the props of the previous one, so Spawned holds a single batch.
 */
#include "game/battle_fx/rewards/reward_prop_spawner.h"

#include <cmath>

#include "game/battle_fx/rewards/reward_names.h"
#include "game/battle_fx/rewards/reward_reveal_plan.h"
#include "game/framework/game_object_util.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void RewardPropSpawner::Init(const RewardRevealPlan& source, PropRevealedCallback onPropRevealed) {
    Pending = source.get_TopLevelItems();
    OnPropRevealed = std::move(onPropRevealed);
    // Kept as a plain pointer, so the plan must outlive its use in Spawn.
    Source = &source;
    Spawned.clear();
}

bool RewardPropSpawner::SpawnFirstPending(RewardProp::RevealedCallback onRevealed, std::function<void()> onDone) {
    if (Pending.empty()) return false;
    const RewardItem item = Pending.front();
    // The item leaves the queue before the spawn is tried, so one without a prefab is not met
    // again. False therefore means either an empty queue or a failed spawn.
    Pending.erase(Pending.begin());
    return Spawn({item}, std::move(onRevealed), std::move(onDone));
}

platform::Ref<RewardProp> RewardPropSpawner::PrefabFor(const RewardItem& item) const {
    switch (item.Kind()) {
        case RewardItemKind::Generic: return GenericPrefab;
        case RewardItemKind::Card: return CardPrefab;
        case RewardItemKind::FighterItem: return FighterItemPrefab;
        case RewardItemKind::Fighter: return FighterPrefab;
        case RewardItemKind::Equipment: return EquipmentPrefab;
        case RewardItemKind::Currency: return CurrencyPrefab;
        case RewardItemKind::Catalog:
        case RewardItemKind::Chest: return CatalogPrefab;
        default: return nullptr;
    }
}

bool RewardPropSpawner::Spawn(const std::vector<RewardItem>& items, RewardProp::RevealedCallback onRevealed,
                              std::function<void()> onDone) {
    if (!Spawned.empty()) ClearSpawned();
    for (const RewardItem& item : items) {
        const platform::Ref<RewardProp> prefab = PrefabFor(item);
        if (!prefab) {
            platform::Debug::LogWarning(reward_names::kUnknownItemType + item.Id());
            return false;
        }
        const platform::Ref<RewardProp> prop = platform::Object::Instantiate(prefab);
        prop->SetData(item);
        // An item that leads to further items is highlighted; without a plan no prop is.
        prop->IsHighlighted = Source && !Source->FollowUps(item).empty();
        prop->ApplyHighlight();
        if (SpawnPoint) prop->transform().setPosition(SpawnPoint->position());
        // Each prop gets its own copy, so clearing it on one prop leaves the others able to
        // report.
        prop->OnRevealComplete = OnPropRevealed;
        prop->OnRevealed = onRevealed;
        Spawned.push_back(prop);
        prop->transform().SetParent(Container.get(), false);
    }
    // A layout still waiting is stopped, so it neither reveals the old batch nor calls its onDone.
    if (Running.isValid()) StopCoroutine(Running);
    Running = StartCoroutine(Layout(std::move(onDone)));
    return true;
}

platform::Routine RewardPropSpawner::Layout(std::function<void()> onDone) {
    // Works on a copy, because ClearSpawned can empty Spawned while this routine waits.
    const std::vector<platform::Ref<RewardProp>> props = Spawned;
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (!props[i]) continue;
        props[i]->Appear();
        // Odd indexes go right and even ones left. With Spacing 2, indexes 0 to 4 land at 0, 2,
        // -2, 4 and -4; adding 0.0f turns the -0 of index 0 into 0.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * std::ceil(static_cast<float>(i) / 2.0f) * Spacing;
        props[i]->transform().setLocalPosition({x + 0.0f, 0.0f, 0.0f});
    }
    co_await platform::WaitForSeconds(AppearDelay);
    for (const platform::Ref<RewardProp>& prop : props) {
        if (prop) prop->Reveal();
    }
    // Reset before onDone, since onDone may spawn again and the handle stored then must not be
    // wiped.
    Running = {};
    if (onDone) onDone();
}

void RewardPropSpawner::ClearSpawned() {
    // The list is emptied before any prop is collected, so whatever runs during Collect sees no
    // current batch.
    const std::vector<platform::Ref<RewardProp>> props = std::move(Spawned);
    Spawned.clear();
    for (const platform::Ref<RewardProp>& prop : props) {
        if (prop) prop->Collect(nullptr);
    }
}

void RewardPropSpawner::ClearContainer() {
    if (Container) GameObjectUtil::DestroyChildren(*Container);
}
