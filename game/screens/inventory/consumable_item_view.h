#pragma once
// A consumable of the inventory screen: icon, upper-case name and count; using it asks the server.
#include "game/ui/list_item_view.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ConsumableItemView : public ListItemView {
public:
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> CountText;

    void OnDataChanged() override;
    // One use of the item; an error opens the error box with the server's text.
    void Use();
};
