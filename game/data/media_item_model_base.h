#pragma once
// The shape the two media item models share: a catalog item id and the media name of its catalog entry.
// Each model names its own media folder (Derived::kMediaPrefix).
#include <optional>
#include <string>

#include "game/data/catalog_item_def.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"

template <class Derived>
class MediaItemModelBase {
public:
    // The text game parameter of the media shown when an item has none.
    static constexpr const char* kDefaultMediaParameter = "DefaultMedia";

    MediaItemModelBase() = default;
    MediaItemModelBase(std::optional<std::string> mediaName, std::optional<std::string> itemId)
        : ItemId(std::move(itemId)), MediaName(std::move(mediaName)) {}

    // Id and media name from the catalog table; both absent when the table lacks the item.
    static Derived FromInventoryItem(const CatalogItemDef& definition) {
        DebugLog::Log("MediaItemModel: {0}", definition.ItemId);
        const auto entry = MasterDataStore::Instance().CatalogItems.TryGet(definition.ItemId);
        if (!entry) return Derived();
        return Derived(entry->MediaName, definition.ItemId);
    }

    // Absent without a media name, never the prefix alone.
    std::optional<std::string> GetMediaPath() const {
        if (!MediaName || MediaName->empty()) return std::nullopt;
        return std::string(Derived::kMediaPrefix) + *MediaName;
    }
    // std::out_of_range when the parameter is missing or has no value.
    static std::string GetDefaultMediaPath() {
        return std::string(Derived::kMediaPrefix) +
               MasterDataStore::Instance().TextParameters[kDefaultMediaParameter]->GetFirst();
    }

    std::optional<std::string> ItemId;
    std::optional<std::string> MediaName;
};
