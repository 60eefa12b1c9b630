#pragma once
// A key of the inventory screen's key list: icon, name and count.
#include "game/ui/list_item_view.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class KeyItemView : public ListItemView {
public:
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> CountText;

    void OnDataChanged() override;
};
