/*
 * Fills each kind of prop from its item and reveals it. Refresh switches the collider off through
 * InitCollider, reads the item as the matching model and returns early when that is absent,
 * leaving the prefab's look and Tier as they were. Reveal runs the base reveal first and then
 * reports through ReportRevealed; the fighter prop passes true, the others false. Card, fighter
 * item and fighter props set Tier, while the rest stay at its default of 0 and use the first
 * appear and reveal effects.
 */
#include "game/battle_fx/rewards/reward_props.h"

#include "game/battle_fx/rewards/reward_names.h"
#include "game/data/card_definition.h"
#include "game/data/catalog_item_model.h"
#include "game/data/chest_item_model.h"
#include "game/data/currency_item_model.h"
#include "game/data/equipment_definition.h"
#include "game/data/equipment_item_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/fighter_item_model.h"
#include "game/data/game_parameters.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void SetName(RewardProp& prop, const std::string& name) {
    if (prop.NameText) prop.NameText->setText(name);
}

void SetIcon(RewardProp& prop, const platform::Ref<platform::Sprite>& sprite) {
    // Without a sprite the image keeps what the prefab shows.
    if (prop.Icon && sprite) prop.Icon->setSprite(sprite->name());
}

// Activates exactly the entry at `index`.
void ActivateOnly(const std::vector<platform::Ref<platform::GameObject>>& objects, int index) {
    // With four entries and index 2, the third is switched on and the others off. An index outside
    // the list, such as -1, switches all of them off.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == index);
    }
}

void ShowChest(RewardProp& prop, ChestItemModel& chest) {
    // The name is set before the icon lookup, so it stays even when that lookup throws.
    if (chest.Data && chest.Data->Definition) SetName(prop, chest.Data->get_DisplayName());
    try {
        SetIcon(prop, chest.GetIcon());
    } catch (const std::out_of_range&) {
        // A chest the catalog table lacks keeps the prefab's icon.
    }
}

}  // namespace

void CardRewardProp::Refresh() {
    // These overrides replace the base Refresh, so each has to call InitCollider itself; otherwise
    // the collider could be enabled before Reveal.
    InitCollider();
    const OwnedCardModel* card = Data.Card();
    if (!card || !card->Definition) return;
    SetName(*this, card->Definition->Name);
    Tier = card->Definition->Rarity;
    if (Badge) Badge->SetActive(IsHighlighted);
}

void CardRewardProp::Reveal() {
    RewardProp::Reveal();
    ReportRevealed(false);
}

void FighterItemRewardProp::Refresh() {
    InitCollider();
    FighterItemModel* item = Data.FighterItem();
    if (!item || !item->get_Fighter()) return;
    const OwnedUnitModel& fighter = *item->get_Fighter();
    // Tier is set first because the effect, objects and labels below are all chosen by it.
    Tier = fighter.get_Rarity();
    if (platform::ParticleSystem* effect = EffectAt(RarityEffects, Tier)) effect->Play(true);
    ActivateOnly(RarityObjects, Tier);
    ActivateOnly(RarityLabels, Tier);
    if (fighter.get_Definition()) {
        // The callback holds the image rather than the prop and checks it again, so it does not
        // depend on the prop when the sprite arrives.
        const platform::Ref<platform::Image> icon = Icon;
        ResourceCache::RequestSprite(fighter.get_Definition()->Id, [icon](const platform::Ref<platform::Sprite>& sprite) {
            if (icon && sprite) icon->setSprite(sprite->name());
        });
    }
}

void FighterItemRewardProp::Reveal() {
    RewardProp::Reveal();
    ReportRevealed(false);
}

void FighterRewardProp::Refresh() {
    InitCollider();
    const OwnedUnitModel* fighter = Data.Fighter();
    if (!fighter) return;
    Tier = fighter->get_Rarity();
    const auto stride = MasterDataStore::Instance().GameParameters.TryGet(kClassCountParameter);
    // A fighter without a definition counts as class 0.
    const int classIndex = fighter->get_Definition() ? static_cast<int>(fighter->get_Definition()->FighterClass) : 0;
    const int classes = FirstIntValue(stride);
    // The effects are laid out as one block of classes per rarity. With 5 classes, rarity 2 and
    // class 3 give 5 * 2 + 3 = 13.
    EffectIndex = classes * Tier + classIndex;
}

void FighterRewardProp::Reveal() {
    RewardProp::Reveal();
    if (ModelAnimator) {
        ModelAnimator->SetBool(reward_names::kFighterRevealBool, true);
        ModelAnimator->SetTrigger(reward_names::kFighterRevealTrigger);
    }
    // An index beyond ClassEffects yields null from EffectAt, so the reveal goes on without a
    // class effect.
    if (platform::ParticleSystem* effect = EffectAt(ClassEffects, EffectIndex)) effect->Play(true);
    ActivateOnly(RarityObjects, Tier);
    ReportRevealed(true);
}

void EquipmentRewardProp::Refresh() {
    InitCollider();
    EquipmentItemModel* equipment = Data.Equipment();
    // The name and icon both depend on the definition, so without one neither is touched.
    if (!equipment || !equipment->Definition) return;
    SetName(*this, equipment->Definition->Name);
    SetIcon(*this, equipment->GetSprite());
}

void EquipmentRewardProp::Reveal() {
    RewardProp::Reveal();
    ReportRevealed(false);
}

void ChestRewardProp::Refresh() {
    InitCollider();
    // Shares ShowChest with the catalog prop, so both present a chest alike.
    if (ChestItemModel* chest = Data.Chest()) ShowChest(*this, *chest);
}

void ChestRewardProp::Reveal() {
    RewardProp::Reveal();
    ReportRevealed(false);
}

void CurrencyRewardProp::Refresh() {
    InitCollider();
    CurrencyItemModel* currency = Data.Currency();
    if (!currency) return;
    SetName(*this, currency->DisplayName);
    SetIcon(*this, currency->GetIcon());
    // The amount is written as plain digits, without separators or a prefix.
    if (AmountText) AmountText->setText(std::to_string(currency->Amount));
}

void CurrencyRewardProp::Reveal() {
    RewardProp::Reveal();
    ReportRevealed(false);
}

void CatalogRewardProp::Refresh() {
    InitCollider();
    // Chests are tried first and return, because this prefab serves both kinds; the catalog lookup
    // below is for the remaining items.
    if (ChestItemModel* chest = Data.Chest()) {
        ShowChest(*this, *chest);
        return;
    }
    CatalogItemModel* catalog = Data.Catalog();
    if (!catalog) return;
    if (catalog->Data && catalog->Data->Definition) SetName(*this, catalog->Data->get_DisplayName());
    SetIcon(*this, catalog->get_Icon());
}

void CatalogRewardProp::Reveal() {
    RewardProp::Reveal();
    ReportRevealed(false);
}

void GenericRewardProp::Refresh() {
    InitCollider();
    const ItemModel* item = Data.Generic();
    // Only the name is filled in; the icon stays as the prefab has it.
    if (item && item->Data && item->Data->Definition) SetName(*this, item->Data->get_DisplayName());
}

void GenericRewardProp::Reveal() {
    RewardProp::Reveal();
    ReportRevealed(false);
}
