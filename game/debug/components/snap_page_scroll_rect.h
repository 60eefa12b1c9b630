#pragma once
// A horizontal scroll view over a grid of equal pages: a drag ends snapped to a whole page, one page
// further when the drag was quick. The configured view also hides a named scene object while it shows
// a page left of the first one.
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/ui/scroll_rect.h"

namespace platform {
class GameObject;
}  // namespace platform

class SnapPageScrollRect : public platform::ScrollRect {
public:
    // A drag's delta of at least this many pixels moves one page on.
    static constexpr float kQuickDragPixels = 5.0f;
    static constexpr platform::Vector3 kHiddenPosition{0.0f, -100000.0f, 0.0f};

    float pageWidth() const { return pageWidth_; }
    int currentPage() const { return currentPage_; }
    int DisplayPage() const { return 1 - currentPage_; }

    void OnEndDrag(platform::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    platform::Ref<platform::GameObject> HiddenObject();
    bool IsHidden(const platform::Ref<platform::GameObject>& object) const;

    float pageWidth_ = 0.0f;
    int currentPage_ = 0;
    platform::Vector3 savedPosition_;
};
