#pragma once
// A list entry of a catalog item: the item id and, when listed in the store, the store record.
#include <memory>
#include <string>

#include "game/data/item_model.h"

class CatalogEntryModel : public ItemModel {
public:
    explicit CatalogEntryModel(std::shared_ptr<InventoryItem> data) { SetData(std::move(data)); }

    const std::shared_ptr<const void>& get_StoreEntry() const { return storeEntry_; }
    void set_StoreEntry(std::shared_ptr<const void> entry) { storeEntry_ = std::move(entry); }
    const std::string& get_ItemId() const { return itemId_; }
    void set_ItemId(std::string id) { itemId_ = std::move(id); }

private:
    std::shared_ptr<const void> storeEntry_;
    std::string itemId_;
};
