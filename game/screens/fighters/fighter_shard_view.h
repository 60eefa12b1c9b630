#pragma once
// One fighter item (shards) of the menus: the fighter's portrait, name and how many of nine are held.
#include "game/screens/fighters/unit_badge_view.h"
#include "platform/core/object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class FighterShardView : public UnitBadgeView {
public:
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Image> FillImage;
    platform::Ref<platform::Image> PortraitImage;
    platform::Ref<platform::Text> CountText;

    void OnDataChanged() override;
};
