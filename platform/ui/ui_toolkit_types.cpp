#include "platform/ui/ui_toolkit_types.h"

#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void RegisterUiToolkitTypes(TypeRegistry& registry) {
    RegisterRenderTypes(registry);
    // Reshaping keeps anchored positions, so the order of these in a document does not matter.
    registry.add<RectTransform>("RectTransform")
        .base<Transform>()
        .property<Vector2>(
            "anchorMin", [](const RectTransform& t) { return t.anchorMin(); },
            [](RectTransform& t, const Vector2& v) { t.setAnchorMin(v); })
        .property<Vector2>(
            "anchorMax", [](const RectTransform& t) { return t.anchorMax(); },
            [](RectTransform& t, const Vector2& v) { t.setAnchorMax(v); })
        .property<Vector2>(
            "pivot", [](const RectTransform& t) { return t.pivot(); },
            [](RectTransform& t, const Vector2& v) { t.setPivot(v); })
        .property<Vector2>(
            "sizeDelta", [](const RectTransform& t) { return t.sizeDelta(); },
            [](RectTransform& t, const Vector2& v) { t.setSizeDelta(v); })
        .property<Vector2>(
            "anchoredPosition", [](const RectTransform& t) { return t.anchoredPosition(); },
            [](RectTransform& t, const Vector2& v) { t.setAnchoredPosition(v); });
}

}  // namespace platform
