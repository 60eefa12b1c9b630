#pragma once
// The home view's widgets: where and how the showcase fighter's preview is placed, its detail card, the
// live-event list, an image, and the component that carries the controller's footer callback.
#include "game/ui/bound_view.h"
#include "game/ui/callback_relay.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/ui/image.h"

class LiveEventListView;
class WorldMarkerTarget;

namespace platform {
class Sprite;
class TypeRegistry;
}  // namespace platform

class FighterShowcaseView : public BoundView {
public:
    static constexpr float kDefaultDistance = 5.0f;
    static constexpr float kDefaultAngle = 90.0f;

    platform::Vector3 PreviewOffset{0.0f, 0.0f, 0.0f};
    platform::Ref<platform::Image> Image;
    platform::Ref<LiveEventListView> EventList;
    platform::Ref<UnitDetailView> DetailCard;
    platform::Ref<CallbackRelay> CallbackCarrier;
    platform::Ref<WorldMarkerTarget> PreviewAnchor;
    float PreviewDistance = kDefaultDistance;
    // Degrees.
    float PreviewAngle = kDefaultAngle;

    void SetImageSprite(const platform::Sprite* sprite);

    static void RegisterType(platform::TypeRegistry& registry);
};
