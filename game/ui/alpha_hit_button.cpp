#include "game/ui/alpha_hit_button.h"

#include <algorithm>
#include <cmath>

#include "game/framework/debug_log.h"
#include "game/ui/ui_names.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace {

// One axis: the offset's share of the size scaled to the pixels; the far edge (share 1) reads the last
// pixel instead of one past it.
std::optional<int> PixelOnAxis(const float offset, const float size, const int pixels) {
    if (size <= 0.0f || pixels <= 0 || offset < 0.0f || offset > size) return std::nullopt;
    const int pixel = static_cast<int>(std::floor(offset / size * static_cast<float>(pixels)));
    return std::min(pixel, pixels - 1);
}

}  // namespace

std::optional<std::pair<int, int>> AlphaHitButton::PixelAt(const platform::Vector2& screenPoint,
                                                           const platform::Camera* eventCamera) const {
    const auto rect = GetComponent<platform::RectTransform>();
    if (!rect || !Texture) return std::nullopt;
    const auto local =
        platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera);
    if (!local) return std::nullopt;
    const platform::Rect area = rect->rect();
    const auto x = PixelOnAxis(local->x - area.x, area.width, Texture->width());
    const auto y = PixelOnAxis(local->y - area.y, area.height, Texture->height());
    if (!x || !y) return std::nullopt;
    return std::make_pair(*x, *y);
}

bool AlphaHitButton::IsRaycastLocationValid(const platform::Vector2& screenPoint,
                                            const platform::Camera* eventCamera) const {
    const auto pixel = PixelAt(screenPoint, eventCamera);
    return pixel && Texture->GetPixel(pixel->first, pixel->second).a > 0.0f;
}

void AlphaHitButton::OnPointerClick(platform::PointerEventData& eventData) {
    if (callback_) {
        callback_(eventData);
    } else {
        DebugLog::Log(UiNames::kAlphaHitNoCallback);
    }
}
