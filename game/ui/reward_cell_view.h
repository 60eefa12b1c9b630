#pragma once
// The small reward cell: a name, an amount, an icon, and a card view for card rewards.
#include "game/framework/base_behaviour.h"
#include "game/ui/list_item_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class RewardCellView : public BaseBehaviour {
public:
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> AmountText;
    platform::Ref<platform::Image> IconImage;
    platform::Ref<platform::GameObject> CardRoot;
    platform::Ref<ListItemView> CardView;
};
