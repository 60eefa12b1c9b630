#pragma once
// The items one server answer granted, sorted by kind for the reward screens. The API service
// broadcasts one on its rewards-granted event (payload: std::shared_ptr<RewardSummary>); menu screens
// build their own. Filling also reports each newly acquired card and fighter to analytics.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/reward_record.h"
#include "platform/core/object.h"

class CatalogItemDef;
class CatalogItemModel;
class ChestItemModel;
class CurrencyItemModel;
class EquipmentItemModel;
class FighterItemModel;
class FighterModelItem;
class IHasOrigin;
class OwnedCardModel;
class OwnedUnitModel;
class PrefabItemModel;
class UserDataStore;

class RewardSummary {
public:
    // The occasion code of the store screens' purchases.
    static constexpr std::int32_t kStoreSource = 3;
    // The item type code of the bundles that are listed.
    static constexpr const char* kBundleTypeCode = "10";
    // Analytics source labels of acquired cards and fighters.
    static constexpr const char* kDefaultLabel = "reward";
    static constexpr const char* kOriginLabel = "origin";
    static constexpr const char* kStarterLabel = "starter";
    static constexpr const char* kUnsupportedKind = "RewardSummary: no origin model for the item class ";
    static constexpr const char* kNoModel = "RewardSummary: no model for the origin item ";
    static constexpr const char* kNoUserData = "RewardSummary: the player's data is not loaded";

    std::int32_t get_Source() const { return source_; }
    void set_Source(const std::int32_t source) { source_ = source; }
    const std::any& get_Context() const { return context_; }
    void set_Context(std::any context) { context_ = std::move(context); }

    // Clears the lists and adds the records in order (none for null). A record the catalog lacks, or
    // whose origin chain holds a kind no origin model exists for, throws (std::runtime_error or the
    // catalog's std::out_of_range); the lists keep the records added before it.
    void Fill(const std::vector<RewardRecord>* records);
    // True when anything but bundles and catalog items is listed.
    bool HasAnyItem() const;

    // The origin model of a record and its own origins: an empty any for null.
    std::any CreateModel(const RewardRecord* record) const;

    // In the order of the granted records.
    std::vector<platform::Ref<OwnedCardModel>> Cards;
    std::vector<std::shared_ptr<OwnedUnitModel>> Fighters;
    std::vector<std::shared_ptr<FighterItemModel>> FighterItems;
    std::vector<std::shared_ptr<EquipmentItemModel>> Equipment;
    std::vector<std::shared_ptr<ChestItemModel>> Chests;
    std::vector<std::shared_ptr<CurrencyItemModel>> Currencies;
    std::vector<std::shared_ptr<FighterModelItem>> Bundles;
    std::vector<std::shared_ptr<CatalogItemModel>> CatalogItems;
    std::vector<std::shared_ptr<PrefabItemModel>> PrefabItems;
    // Every added record's item id, also of items no list above takes (a consumable).
    std::vector<std::string> ItemIds;
    // The six amounts a fight pays, in the order the reward screens list them.
    static constexpr std::size_t kAmountCount = 6;
    std::array<std::int32_t, kAmountCount> Amounts{};
    // The catalog id of the chest this summary came out of; empty when none (the reveal then takes the
    // first pack's prefab, or the default chest).
    std::string ChestCatalogId;
    // The user data of the registered API service, taken by Fill.
    UserDataStore* Store = nullptr;

private:
    void Add(const RewardRecord& record);

    std::int32_t source_ = 0;
    std::any context_;
};
