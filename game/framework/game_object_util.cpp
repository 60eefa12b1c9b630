#include "game/framework/game_object_util.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/ui/rect_transform_utility.h"

void GameObjectUtil::SetActiveIfChanged(platform::GameObject& object, bool active) {
    if (object.activeSelf() != active) object.SetActive(active);
}

void GameObjectUtil::DestroyChildren(platform::Transform& transform) {
    for (int i = 0; i < transform.childCount(); ++i)
        platform::Object::Destroy(transform.GetChild(i).gameObject());
}

platform::Vector3 GameObjectUtil::RectCenterToLocalPoint(const platform::RectTransform& source,
                                                         const platform::RectTransform& target,
                                                         const platform::Camera* camera) {
    using platform::RectTransformUtility;
    const platform::Vector3 world = source.TransformPoint(source.rect().center().toVector3());
    const platform::Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, world);
    // A target seen edge on has no such point: its local origin stands in.
    const platform::Vector2 local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(target, screen, camera)
            .value_or(platform::Vector2::zero());
    return local.toVector3();
}

platform::Rect GameObjectUtil::GetScreenRect(const platform::RectTransform& rect) {
    using platform::RectTransformUtility;
    const std::array<platform::Vector3, 4> corners = rect.GetWorldCorners();
    const platform::Vector2 topLeft = RectTransformUtility::WorldToScreenPoint(nullptr, corners[1]);
    const platform::Vector2 bottomRight = RectTransformUtility::WorldToScreenPoint(nullptr, corners[3]);
    return {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}
