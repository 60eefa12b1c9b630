/*
 * Sorts a type-erased model handle into one kind at construction and answers later questions from
 * that kind. The constructor tries a card handle first, then the shared_ptr types in turn, and
 * records a pointer to the model's origin interface beside the kind. Id and Rarity switch on the
 * kind and reach the model through typed accessors, which give null for a model of another type.
 * Parent uses the origin pointer and needs no switch.
 */
#include "game/data/reward_item.h"

#include "game/data/card_definition.h"
#include "game/data/catalog_item_model.h"
#include "game/data/chest_item_model.h"
#include "game/data/currency_item_model.h"
#include "game/data/equipment_item_model.h"
#include "game/data/fighter_item_model.h"
#include "game/data/fighter_model_item.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/prefab_item_model.h"

namespace {

// any_cast matches the exact stored type: a shared_ptr to a derived class is not found as a
// shared_ptr to its base. The pointer form gives null on a mismatch instead of throwing. The
// result is not owned and lives only as long as the handle.
template <class T>
T* Held(const std::any& model) {
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&model)) return shared->get();
    return nullptr;
}

}  // namespace

RewardItem::RewardItem(std::any model) : model_(std::move(model)) {
    if (const auto* card = std::any_cast<platform::Ref<OwnedCardModel>>(&model_)) {
        // An empty Ref leaves the kind None, so the item reports itself as empty.
        if (*card) {
            kind_ = RewardItemKind::Card;
            origin_ = card->get();
        }
        return;
    }
    // The first non-null match wins; a null shared_ptr of a known type counts as no match.
    const auto take = [this](IHasOrigin* holder, RewardItemKind kind) {
        if (!holder || kind_ != RewardItemKind::None) return;
        kind_ = kind;
        // A raw pointer kept alive by the handle in model_. A copied RewardItem shares the model,
        // so the copied pointer holds as well.
        origin_ = holder;
    };
    take(Held<ItemModel>(model_), RewardItemKind::Generic);
    take(Held<FighterItemModel>(model_), RewardItemKind::FighterItem);
    take(Held<OwnedUnitModel>(model_), RewardItemKind::Fighter);
    take(Held<EquipmentItemModel>(model_), RewardItemKind::Equipment);
    take(Held<CurrencyItemModel>(model_), RewardItemKind::Currency);
    take(Held<CatalogItemModel>(model_), RewardItemKind::Catalog);
    take(Held<ChestItemModel>(model_), RewardItemKind::Chest);
    take(Held<FighterModelItem>(model_), RewardItemKind::Bundle);
    take(Held<PrefabItemModel>(model_), RewardItemKind::Pack);
    // Lets go of an unknown value or a null shared_ptr, so it is not kept behind the kind None.
    if (kind_ == RewardItemKind::None) model_.reset();
}

RewardItem RewardItem::Of(platform::Ref<OwnedCardModel> card) { return RewardItem(std::any(std::move(card))); }

std::string RewardItem::Id() const {
    switch (kind_) {
        case RewardItemKind::Generic: {
            const ItemModel* item = Generic();
            return item->Data && item->Data->Definition ? item->Data->get_ItemId() : std::string();
        }
        case RewardItemKind::Card: return Card()->ItemId;
        case RewardItemKind::FighterItem: return FighterItem()->get_ItemId();
        case RewardItemKind::Fighter: return Fighter()->get_CatalogItemId();
        case RewardItemKind::Equipment: return Equipment()->ItemId;
        case RewardItemKind::Currency: return Currency()->ItemId;
        case RewardItemKind::Catalog: return Catalog()->get_ItemId();
        case RewardItemKind::Chest: return Chest()->ItemId;
        // Bundle and Pack have no typed accessor, so the model is fetched directly.
        case RewardItemKind::Bundle: return Held<FighterModelItem>(model_)->ItemId;
        case RewardItemKind::Pack: return Held<PrefabItemModel>(model_)->ItemId;
        case RewardItemKind::None: break;
    }
    return {};
}

// The origin passes through the same constructor, so repeated calls climb the chain until an empty
// item comes back.
RewardItem RewardItem::Parent() const {
    if (!origin_) return {};
    return RewardItem(origin_->get_Origin());
}

bool RewardItem::IsStarterCard() const {
    const OwnedCardModel* card = Card();
    return card && card->Definition && card->Definition->IsStarterCard;
}

// A starter card of rarity 3 answers -1, another card of rarity 3 answers 3. A card without a
// definition, or a fighter item without a fighter, also answers -1.
int RewardItem::Rarity() const {
    switch (kind_) {
        case RewardItemKind::Card: {
            const OwnedCardModel* card = Card();
            return card->Definition && !card->Definition->IsStarterCard ? card->Definition->Rarity : -1;
        }
        case RewardItemKind::FighterItem: {
            const auto& fighter = FighterItem()->get_Fighter();
            return fighter ? fighter->get_Rarity() : -1;
        }
        case RewardItemKind::Fighter: return Fighter()->get_Rarity();
        default: return -1;
    }
}

OwnedCardModel* RewardItem::Card() const {
    const auto* card = std::any_cast<platform::Ref<OwnedCardModel>>(&model_);
    return card ? card->get() : nullptr;
}
OwnedUnitModel* RewardItem::Fighter() const { return Held<OwnedUnitModel>(model_); }
FighterItemModel* RewardItem::FighterItem() const { return Held<FighterItemModel>(model_); }
EquipmentItemModel* RewardItem::Equipment() const { return Held<EquipmentItemModel>(model_); }
CurrencyItemModel* RewardItem::Currency() const { return Held<CurrencyItemModel>(model_); }
CatalogItemModel* RewardItem::Catalog() const { return Held<CatalogItemModel>(model_); }
ChestItemModel* RewardItem::Chest() const { return Held<ChestItemModel>(model_); }
ItemModel* RewardItem::Generic() const { return Held<ItemModel>(model_); }
