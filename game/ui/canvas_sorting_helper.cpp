#include "game/ui/canvas_sorting_helper.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"

void CanvasSortingHelper::SetSorting(platform::GameObject& object, const bool enable, const bool addRaycaster,
                                     const int order) {
    if (!enable) {
        // At once: a lift in the same frame must not find the old pair still there.
        if (const auto raycaster = object.GetComponent<platform::GraphicRaycaster>()) {
            platform::Object::DestroyImmediate(raycaster);
        }
        if (const auto canvas = object.GetComponent<platform::Canvas>())
            platform::Object::DestroyImmediate(canvas);
        return;
    }
    // The object draws with its first canvas only: a second one would be ignored.
    platform::Ref<platform::Canvas> canvas = object.GetComponent<platform::Canvas>();
    if (!canvas) canvas = object.AddComponent<platform::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(order);
    if (addRaycaster && !object.GetComponent<platform::GraphicRaycaster>()) {
        object.AddComponent<platform::GraphicRaycaster>();
    }
}
