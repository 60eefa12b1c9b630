#pragma once
// One granted item as the reveal sees it: the summary's model of it, held type-erased as the models
// are of unrelated kinds (platform::Ref<OwnedCardModel> for a card, else the model's shared_ptr), with
// its id, its parent (the model's origin) and the rarity that picks the reveal's effects.
#include <any>
#include <memory>
#include <string>

#include "platform/core/object.h"

class CatalogItemModel;
class ChestItemModel;
class CurrencyItemModel;
class EquipmentItemModel;
class FighterItemModel;
class FighterModelItem;
class IHasOrigin;
class ItemModel;
class OwnedCardModel;
class OwnedUnitModel;
class PrefabItemModel;

// The item types the reveal knows, in the order the spawner tests them.
enum class RewardItemKind { None, Generic, Card, FighterItem, Fighter, Equipment, Currency, Catalog, Chest, Bundle, Pack };

class RewardItem {
public:
    RewardItem() = default;
    // Takes any of the summary's model handles; another value gives an item of kind None.
    explicit RewardItem(std::any model);

    static RewardItem Of(platform::Ref<OwnedCardModel> card);
    template <class T>
    static RewardItem Of(std::shared_ptr<T> model) {
        return RewardItem(std::any(std::move(model)));
    }

    bool IsEmpty() const { return kind_ == RewardItemKind::None; }
    RewardItemKind Kind() const { return kind_; }
    const std::any& Model() const { return model_; }
    // The model's item id; empty for none.
    std::string Id() const;
    // The item this one came out of; empty without one.
    RewardItem Parent() const;
    bool HasParent() const { return !Parent().IsEmpty(); }
    // The rarity that counts towards the reveal's effects: fighter items (their fighter's), cards that
    // are no starter cards and fighters; -1 for the others.
    int Rarity() const;
    bool IsStarterCard() const;
    // The model's address, for telling two handles of one model apart from two models.
    const void* Identity() const { return origin_; }

    OwnedCardModel* Card() const;
    OwnedUnitModel* Fighter() const;
    FighterItemModel* FighterItem() const;
    EquipmentItemModel* Equipment() const;
    CurrencyItemModel* Currency() const;
    CatalogItemModel* Catalog() const;
    ChestItemModel* Chest() const;
    ItemModel* Generic() const;

private:
    std::any model_;
    RewardItemKind kind_ = RewardItemKind::None;
    IHasOrigin* origin_ = nullptr;
};
