#pragma once

// A list item showing one fighter by name and portrait, and the list of such items.

#include <memory>

#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

class OwnedUnitModel;

namespace platform {
class Image;
class Text;
}  // namespace platform

class FighterNameItemView : public ListItemView {
public:
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Image> Portrait;

    // The fighter of the item's data; null for no data or data of another kind.
    std::shared_ptr<OwnedUnitModel> get_Unit() const;
    // Without a fighter the name and portrait stay as they are.
    void OnDataChanged() override;
};

class FighterNameListView : public UIListView<FighterNameItemView> {};
