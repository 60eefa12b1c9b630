#pragma once
// A store item as the data of a list item (the lists bind runtime objects).
#include <optional>

#include "game/backend/playfab/store_item.h"
#include "platform/core/scriptable_object.h"

class StoreItemData : public platform::ScriptableObject {
public:
    static platform::Ref<StoreItemData> Create(StoreItem item) {
        platform::Ref<StoreItemData> data = CreateInstance<StoreItemData>();
        data->Item = std::move(item);
        return data;
    }

    std::optional<StoreItem> Item;
};
