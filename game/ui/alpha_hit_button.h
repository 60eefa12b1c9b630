#pragma once
// A button whose hit area is its sprite's opaque pixels: as the raycast filter of its graphic it lets
// touches on transparent pixels through to what lies below; a click goes to the callback.
#include <functional>
#include <optional>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/canvas_raycast_filter.h"
#include "platform/ui/pointer_handlers.h"

class AlphaHitButton : public BaseBehaviour,
                       public platform::ICanvasRaycastFilter,
                       public platform::IPointerClickHandler {
public:
    using ClickCallback = std::function<void(platform::PointerEventData& eventData)>;

    // The whole texture of the image's sprite (not a region of an atlas), readable on the CPU.
    platform::Ref<platform::Texture2D> Texture;

    void set_Callback(ClickCallback callback) { callback_ = std::move(callback); }

    // The texture pixel under a screen point: (offset / size) x texture size, the right and top edges
    // kept on the last column and row; none outside the rectangle or without a texture.
    std::optional<std::pair<int, int>> PixelAt(const platform::Vector2& screenPoint,
                                               const platform::Camera* eventCamera) const;
    bool IsRaycastLocationValid(const platform::Vector2& screenPoint,
                                const platform::Camera* eventCamera) const override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    ClickCallback callback_;
};
