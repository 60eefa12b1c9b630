#pragma once
// The items one server answer granted, sorted by kind for the reward screens. The API service
// broadcasts one on its rewards-granted event (payload: std::shared_ptr<RewardSummary>); menu screens
// build their own. Filling from the granted records is not built yet: builders fill the lists.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

class CatalogItemModel;
class ChestItemModel;
class CurrencyItemModel;
class EquipmentItemModel;
class FighterItemModel;
class FighterModelItem;
class OwnedCardModel;
class OwnedUnitModel;
class PrefabItemModel;

class RewardSummary {
public:
    // The occasion code of the store screens' purchases.
    static constexpr std::int32_t kStoreSource = 3;

    std::int32_t get_Source() const { return source_; }
    void set_Source(const std::int32_t source) { source_ = source; }
    const std::any& get_Context() const { return context_; }
    void set_Context(std::any context) { context_ = std::move(context); }

    // In the order of the granted records.
    std::vector<std::shared_ptr<OwnedCardModel>> Cards;
    std::vector<std::shared_ptr<OwnedUnitModel>> Fighters;
    std::vector<std::shared_ptr<FighterItemModel>> FighterItems;
    std::vector<std::shared_ptr<EquipmentItemModel>> Equipment;
    std::vector<std::shared_ptr<ChestItemModel>> Chests;
    std::vector<std::shared_ptr<CurrencyItemModel>> Currencies;
    std::vector<std::shared_ptr<FighterModelItem>> Bundles;
    std::vector<std::shared_ptr<CatalogItemModel>> CatalogItems;
    std::vector<std::shared_ptr<PrefabItemModel>> PrefabItems;

private:
    std::int32_t source_ = 0;
    std::any context_;
};
