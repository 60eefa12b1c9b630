#pragma once

// Helpers over scene objects that the screens use to show and hide their parts and to place them.

#include <string>

#include "game/framework/debug_log.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

class GameObjectUtil {
public:
    GameObjectUtil() = delete;

    // Sets the own active flag only when it differs, so an unchanged object gets no notifications.
    static void SetActiveIfChanged(platform::GameObject& object, bool active);
    // Schedules the destruction of every direct child's object; they go at the end of the frame.
    static void DestroyChildren(platform::Transform& transform);

    // The centre of the source rectangle as a point (z = 0) in the target's local space, through the
    // screen as the camera (none: the screen itself) sees both.
    static platform::Vector3 RectCenterToLocalPoint(const platform::RectTransform& source,
                                                    const platform::RectTransform& target,
                                                    const platform::Camera* camera);
    // The rectangle on the screen (x, y bottom-left), taken from its top-left and bottom-right world
    // corners without a camera.
    static platform::Rect GetScreenRect(const platform::RectTransform& rect);

    // A new instance of the prefab placed under the parent with its local values kept (instantiated
    // first, so it wakes before it moves), left active; the second form then switches it inactive.
    template <class T>
    static platform::Ref<T> InstantiateUnder(const platform::Ref<T>& prefab, platform::Transform& parent) {
        platform::Ref<T> instance = platform::Object::Instantiate(prefab);
        if (instance) ObjectOf(*instance).transform().SetParent(&parent, false);
        return instance;
    }
    template <class T>
    static platform::Ref<T> InstantiateInactiveUnder(const platform::Ref<T>& prefab,
                                                     platform::Transform& parent) {
        platform::Ref<T> instance = InstantiateUnder(prefab, parent);
        if (instance) SetActiveIfChanged(ObjectOf(*instance), false);
        return instance;
    }

    static constexpr const char* kMissingReceiver = "GetOrAddComponent: the receiver is missing";

    // The object's T, or a new T added to it. A missing receiver is asserted (logged) and answers null.
    static platform::GameObject& ObjectOf(platform::GameObject& object) { return object; }
    static platform::GameObject& ObjectOf(platform::Component& component) { return component.gameObject(); }

    template <class T>
    static platform::Ref<T> GetOrAddComponent(platform::GameObject* object) {
        DebugLog::Assert(object != nullptr, kMissingReceiver);
        if (!object) return nullptr;
        if (platform::Ref<T> existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }
    template <class T>
    static platform::Ref<T> GetOrAddComponent(platform::Component* component) {
        DebugLog::Assert(component != nullptr, kMissingReceiver);
        return component ? GetOrAddComponent<T>(&component->gameObject()) : nullptr;
    }
    template <class T>
    static platform::Ref<T> GetOrAddComponent(const platform::Ref<platform::Component>& component) {
        return GetOrAddComponent<T>(component.get());
    }
};
