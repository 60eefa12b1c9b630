#include "game/debug/components/snap_page_scroll_rect.h"

#include <cmath>
#include <cstdlib>

#include "game/debug/components/component_names.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/transform.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"

namespace {

// Anchored positions the content starts at, and the page each one means.
constexpr float kSecondLeftStart = -189.0f;
constexpr int kSecondLeftPage = -2;

// The nearest integer, halves to the even one.
int NearestPage(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void SnapPageScrollRect::Start() {
    if (!content) return;
    if (const platform::Ref<platform::GridLayoutGroup> grid =
            content->gameObject().GetComponent<platform::GridLayoutGroup>())
        pageWidth_ = grid->cellSize.x + grid->spacing.x;
    const float x = content->anchoredPosition().x;
    if (x == kSecondLeftStart) currentPage_ = kSecondLeftPage;
    if (x == 0.0f) currentPage_ = 0;
}

platform::Ref<platform::GameObject> SnapPageScrollRect::HiddenObject() {
    return platform::GameObject::Find(component_names::kSnapHiddenObject);
}

bool SnapPageScrollRect::IsHidden(const platform::Ref<platform::GameObject>& object) const {
    return object && object->transform().localPosition() == kHiddenPosition;
}

void SnapPageScrollRect::OnEndDrag(platform::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    StopMovement();
    if (!content || pageWidth_ == 0.0f) return;
    int page = NearestPage(content->anchoredPosition().x / pageWidth_);
    if (page == currentPage_ && std::abs(eventData.delta.x) >= kQuickDragPixels)
        page += eventData.delta.x > 0.0f ? 1 : -1;
    content->setAnchoredPosition({static_cast<float>(page) * pageWidth_, content->anchoredPosition().y});
    currentPage_ = page;
    platform::Debug::Log(platform::Format(component_names::kSnapPageLog, {page}));
    const bool configured = gameObject().name() == component_names::kSnapPageViewName;
    if (page < 0 && configured) {
        platform::Debug::Log(platform::Format(component_names::kSnapHideLog, {page}));
        const platform::Ref<platform::GameObject> object = HiddenObject();
        if (object && !IsHidden(object)) {
            savedPosition_ = object->transform().localPosition();
            object->transform().setLocalPosition(kHiddenPosition);
        }
        return;
    }
    if (!configured) return;
    if (const platform::Ref<platform::GameObject> object = HiddenObject(); IsHidden(object))
        object->transform().setLocalPosition(savedPosition_);
}

void SnapPageScrollRect::OnDisable() {
    if (const platform::Ref<platform::GameObject> object = HiddenObject(); IsHidden(object))
        object->transform().setLocalPosition(savedPosition_);
}
