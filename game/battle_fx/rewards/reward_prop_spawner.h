#pragma once
// Creates the props of a list of granted items, lays them out in a row (0, +s, -s, +2s, -2s, ...)
// and plays their appearance and then their reveal in step.
#include <functional>
#include <vector>

#include "game/battle_fx/rewards/reward_prop.h"
#include "platform/core/coroutine.h"

class RewardRevealPlan;
namespace platform {
class Transform;
}  // namespace platform

class RewardPropSpawner : public BaseBehaviour {
public:
    using PropRevealedCallback = RewardProp::RevealCompleteCallback;
    using Effects = std::vector<platform::Ref<platform::ParticleSystem>>;

    void Init(const RewardRevealPlan& source, PropRevealedCallback onPropRevealed);
    std::size_t PendingCount() const { return Pending.size(); }
    bool SpawnFirstPending(RewardProp::RevealedCallback onRevealed, std::function<void()> onDone);
    // False, with nothing spawned for the rest of the list, at an item no prefab takes.
    bool Spawn(const std::vector<RewardItem>& items, RewardProp::RevealedCallback onRevealed,
               std::function<void()> onDone);
    void ClearSpawned();
    void ClearContainer();

    // The prefab of the item's type; null for a type no prop shows.
    platform::Ref<RewardProp> PrefabFor(const RewardItem& item) const;

    platform::Ref<platform::Transform> Container;
    platform::Ref<platform::Transform> SpawnPoint;
    Effects ItemsIntroEffectsA;
    Effects ItemsIntroEffectsB;
    Effects RevealEffects;
    float AppearDelay = 0.5f;
    float Spacing = 2.0f;
    platform::Ref<RewardProp> GenericPrefab;
    platform::Ref<RewardProp> CardPrefab;
    platform::Ref<RewardProp> FighterItemPrefab;
    platform::Ref<RewardProp> FighterPrefab;
    platform::Ref<RewardProp> EquipmentPrefab;
    platform::Ref<RewardProp> CurrencyPrefab;
    platform::Ref<RewardProp> CatalogPrefab;
    std::vector<RewardItem> Pending;
    PropRevealedCallback OnPropRevealed;
    const RewardRevealPlan* Source = nullptr;
    std::vector<platform::Ref<RewardProp>> Spawned;
    platform::Coroutine Running;

private:
    platform::Routine Layout(std::function<void()> onDone);
};
