#pragma once
// The props of each kind of granted item: each reads the prop's item as its own model type, sets the
// tier that picks its effects and, once revealed, reports the item to the prop's OnRevealed.
#include <string>
#include <vector>

#include "game/battle_fx/rewards/reward_prop.h"

namespace platform {
class Animator;
class Renderer;
}  // namespace platform

class CardRewardProp : public RewardProp {
public:
    void Refresh() override;
    void Reveal() override;
    platform::Ref<platform::GameObject> Badge;
};

class FighterItemRewardProp : public RewardProp {
public:
    void Refresh() override;
    void Reveal() override;
    // One object and one label per rarity; exactly the fighter's rarity is active.
    std::vector<platform::Ref<platform::GameObject>> RarityObjects;
    std::vector<platform::Ref<platform::GameObject>> RarityLabels;
    std::vector<platform::Ref<platform::ParticleSystem>> RarityEffects;
};

class FighterRewardProp : public RewardProp {
public:
    // The game parameter that strides the effect table by rarity.
    static constexpr const char* kClassCountParameter = "FighterClassCount";
    void Refresh() override;
    void Reveal() override;
    platform::Ref<platform::Animator> ModelAnimator;
    std::vector<platform::Ref<platform::ParticleSystem>> ClassEffects;
    std::vector<platform::Ref<platform::GameObject>> RarityObjects;
    int EffectIndex = -1;
};

class EquipmentRewardProp : public RewardProp {
public:
    void Refresh() override;
    void Reveal() override;
};

class ChestRewardProp : public RewardProp {
public:
    void Refresh() override;
    void Reveal() override;
};

class CurrencyRewardProp : public RewardProp {
public:
    void Refresh() override;
    void Reveal() override;
};

// Catalog items, and chests, which the spawner brings out with the catalog prefab.
class CatalogRewardProp : public RewardProp {
public:
    void Refresh() override;
    void Reveal() override;
};

// The generic item type's prop: the base reveal with the item's name.
class GenericRewardProp : public RewardProp {
public:
    void Refresh() override;
    void Reveal() override;
};
