/*
 * Tells the type registry about the reveal's components by name, with their base types and the
 * members exposed as fields. RegisterRewardTypes goes from the shared prop base through the
 * concrete props to the spawner, then calls the registration functions of the behaviour tree
 * types, the chest sequences and the controller. A field's string and its member are paired only
 * by hand, so changing one alone still compiles. A member that instantiation should copy needs its
 * own field call.
 */
#include "game/battle_fx/rewards/reward_types.h"

#include "game/battle_fx/rewards/chest_sequences.h"
#include "game/battle_fx/rewards/reward_prop_spawner.h"
#include "game/battle_fx/rewards/result_reward_view.h"
#include "game/battle_fx/rewards/reward_reveal_controller.h"
#include "game/battle_fx/rewards/reward_props.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/bt/bt_types.h"
#include "platform/core/type_registry.h"
#include "platform/render/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Returns the builder so that a prop can chain the fields it adds to those of RewardProp; the
// template keyword is needed because the builder's type depends on Prop.
template <class Prop>
platform::TypeBuilder<Prop> AddProp(platform::TypeRegistry& registry, const char* name) {
    return registry.add<Prop>(name).template base<RewardProp>();
}

}  // namespace

void RegisterRewardTypes(platform::TypeRegistry& registry) {
    // The lookup keeps ResultRewardView from being registered again when the registry already has
    // it; the add calls below have no such check.
    if (!registry.find<ResultRewardView>()) ResultRewardView::RegisterType(registry);
    registry.add<RewardProp>("RewardProp")
        .base<BaseBehaviour>()
        .field("NameText", &RewardProp::NameText)
        .field("AmountText", &RewardProp::AmountText)
        .field("Icon", &RewardProp::Icon)
        .field("VisualRoot", &RewardProp::VisualRoot)
        .field("AppearEffects", &RewardProp::AppearEffects)
        .field("RevealEffects", &RewardProp::RevealEffects)
        .field("CollectEffect", &RewardProp::CollectEffect)
        .field("ExtraRevealEffect", &RewardProp::ExtraRevealEffect)
        .field("HighlightEffect", &RewardProp::HighlightEffect)
        .field("CollectHighlightEffect", &RewardProp::CollectHighlightEffect)
        .field("Tier", &RewardProp::Tier);
    // The fields that props share sit on the base above, so a prop kind lists only its own here.
    AddProp<CardRewardProp>(registry, "CardRewardProp").field("Badge", &CardRewardProp::Badge);
    AddProp<FighterItemRewardProp>(registry, "FighterItemRewardProp")
        .field("RarityObjects", &FighterItemRewardProp::RarityObjects)
        .field("RarityLabels", &FighterItemRewardProp::RarityLabels)
        .field("RarityEffects", &FighterItemRewardProp::RarityEffects);
    AddProp<FighterRewardProp>(registry, "FighterRewardProp")
        .field("ModelAnimator", &FighterRewardProp::ModelAnimator)
        .field("ClassEffects", &FighterRewardProp::ClassEffects)
        .field("RarityObjects", &FighterRewardProp::RarityObjects);
    // These five kinds expose no fields of their own, so the base link is enough; a member added
    // to one of them for prefabs to set must get a field call here.
    AddProp<EquipmentRewardProp>(registry, "EquipmentRewardProp");
    AddProp<ChestRewardProp>(registry, "ChestRewardProp");
    AddProp<CurrencyRewardProp>(registry, "CurrencyRewardProp");
    AddProp<CatalogRewardProp>(registry, "CatalogRewardProp");
    AddProp<GenericRewardProp>(registry, "GenericRewardProp");
    // The spawner is a behaviour but not a prop, so it is added directly: AddProp would give it
    // RewardProp as its base.
    registry.add<RewardPropSpawner>("RewardPropSpawner")
        .base<BaseBehaviour>()
        .field("Container", &RewardPropSpawner::Container)
        .field("SpawnPoint", &RewardPropSpawner::SpawnPoint)
        .field("ItemsIntroEffectsA", &RewardPropSpawner::ItemsIntroEffectsA)
        .field("ItemsIntroEffectsB", &RewardPropSpawner::ItemsIntroEffectsB)
        .field("RevealEffects", &RewardPropSpawner::RevealEffects)
        .field("AppearDelay", &RewardPropSpawner::AppearDelay)
        .field("Spacing", &RewardPropSpawner::Spacing)
        .field("GenericPrefab", &RewardPropSpawner::GenericPrefab)
        .field("CardPrefab", &RewardPropSpawner::CardPrefab)
        .field("FighterItemPrefab", &RewardPropSpawner::FighterItemPrefab)
        .field("FighterPrefab", &RewardPropSpawner::FighterPrefab)
        .field("EquipmentPrefab", &RewardPropSpawner::EquipmentPrefab)
        .field("CurrencyPrefab", &RewardPropSpawner::CurrencyPrefab)
        .field("CatalogPrefab", &RewardPropSpawner::CatalogPrefab);
    platform::bt::RegisterBtTypes(registry);
    ChestSequences::RegisterType(registry);
    RewardRevealController::RegisterType(registry);
}
