#pragma once

// A fighter item view with a badge showing the owned amount of the item it shows.

#include "game/ui/unit_item_view_base.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class ItemModel;

namespace platform {
class Image;
class Text;
}  // namespace platform

class UnitBadgeView : public UnitItemViewBase {
public:
    platform::Ref<platform::Text> AmountText;
    platform::Ref<platform::GameObject> Badge;
    // Filled by derived views after Refresh.
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Image> Image;

    // The item's data when it is an item model, else null.
    ItemModel* get_ItemModel() const;
    // Derived views run this first from their own data step.
    void OnDataChanged() override;
    // Also the redraw the list item runs when its data is set.
    void Refresh() override;
};
