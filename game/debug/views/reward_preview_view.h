#pragma once
// What the newest inbox message carries, as reward entries: the catalog item attached to the last
// message, expanded by item type (bundles into their items and currencies) and shown in a list.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/icon_amount_entry.h"
#include "game/debug/views/icon_amount_list_view.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class BundleItemDef;
class CatalogItemDef;
class InboxMessageModel;
class InboxService;
class UserDataStore;

class RewardPreviewView : public BaseBehaviour {
public:
    static constexpr const char* kFixedEntryName = "boost";
    static constexpr const char* kFixedEntryIcon = "icon_boost";
    static constexpr const char* kUnsupportedType = "RewardPreviewView: no reward entry for item type {0} ({1})";
    static constexpr const char* kNotInCatalog = "RewardPreviewView: {0} item {1} is not in the master catalog";
    static constexpr const char* kBundleRepeated =
        "RewardPreviewView: bundle {0} holds itself or lies deeper than {1} bundles; skipped";
    // Bundles inside bundles expand to this depth at most.
    static constexpr int kMaxBundleDepth = 8;

    platform::Ref<IconAmountListView> List;
    platform::Ref<platform::Text> CountText;
    // The inbox and the player's data read; the registered ones when not set.
    InboxService* Inbox = nullptr;
    UserDataStore* UserData = nullptr;

    const std::vector<std::shared_ptr<IconAmountEntry>>& get_Entries() const { return entries_; }

    // Shows n, then refreshes.
    void SetCount(std::int32_t n);
    // An empty inbox, or a newest message without a claimable item, clears the entries and leaves the
    // list as it was.
    void Refresh();
    // The catalog item of a claimable message; null otherwise.
    std::shared_ptr<CatalogItemDef> GetAttachedItem(const InboxMessageModel* message) const;
    void AddReward(const CatalogItemDef& definition);
    // An entry named by the item id with its master catalog icon; null, with a warning, for an item the
    // master catalog lacks.
    static std::shared_ptr<IconAmountEntry> MakeEntry(const CatalogItemDef& definition, std::int32_t amount);

private:
    void AddReward(const CatalogItemDef& definition, std::set<std::string>& openBundles);
    void AddBundle(const BundleItemDef& bundle, std::set<std::string>& openBundles);
    void Append(std::shared_ptr<IconAmountEntry> entry);
    UserDataStore* PlayerData() const;

    std::vector<std::shared_ptr<IconAmountEntry>> entries_;
};
