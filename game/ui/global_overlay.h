#pragma once

// The overlay above every screen: a panel root that start-up attaches its overlay objects under, and
// the objects it was handed. A stand-in for the overlay of the UI screens, to grow with them.

#include <vector>

#include "game/framework/singleton_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class GlobalOverlay : public SingletonBehaviour<GlobalOverlay> {
public:
    static platform::Ref<GlobalOverlay> get_Instance() { return Instance(); }

    platform::Transform& get_PanelRoot() { return transform(); }
    // Keeps the object as an overlay element.
    void Attach(platform::GameObject* object) {
        if (object) attached_.emplace_back(object);
    }
    const std::vector<platform::Ref<platform::GameObject>>& attached() const { return attached_; }
    void SetPanelVisible(bool visible) { gameObject().SetActive(visible); }

private:
    std::vector<platform::Ref<platform::GameObject>> attached_;
};
