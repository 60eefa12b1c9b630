#pragma once
// The overlay above every screen of the menu scene. Screens parent generated objects under its content
// root, place points against its root rectangle, and switch its attached panel on and off; its overlay
// object shows or hides by a persisted setting (off by default). Start-up attaches its own overlay
// objects under the panel root. Reached through get_Instance, the overlay that woke last: it stays set
// after its scene unloaded, as a handle that then tests absent.
#include <memory>
#include <vector>

#include "game/framework/prefs_value.h"
#include "game/framework/singleton_behaviour.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

class GlobalOverlay : public SingletonBehaviour<GlobalOverlay> {
public:
    static constexpr const char* kSettingKey = "GlobalOverlay.OverlayEnabled";

    // The overlay stored by the last Awake; null before any woke.
    static platform::Ref<GlobalOverlay> get_Instance() { return current(); }

    PrefsValue<bool>* get_Setting() const { return setting_.get(); }
    void set_Setting(std::unique_ptr<PrefsValue<bool>> setting) { setting_ = std::move(setting); }

    // Set in the scene.
    platform::Ref<platform::Transform> contentRoot;
    platform::Ref<platform::Component> rootComponent;
    platform::Ref<platform::GameObject> overlayObject;

    // Fetched from the root component at Awake.
    const platform::Ref<platform::RectTransform>& get_RootRect() const { return rootRect_; }
    const platform::Ref<platform::CanvasGroup>& get_RootExtra() const { return rootExtra_; }
    const platform::Ref<platform::RectTransform>& get_Panel() const { return panel_; }

    // Stores and persists the setting, and shows or hides the overlay object with it.
    void SetOverlayEnabled(bool on);
    // Under the content root, keeping its local pose.
    void AttachToContentRoot(platform::Transform& child);
    // Destroys every child of the content root at the end of the frame.
    void ClearContentRoot();
    // The source's panel becomes the attached panel, its canvas rendering with the UI camera; a missing
    // or destroyed source leaves the panel as it was.
    void BindPanel(const platform::Ref<platform::GameObject>& source);
    // Shows or hides the attached panel; nothing without one.
    void SetPanelVisible(bool visible);

    platform::Transform& get_PanelRoot() { return transform(); }
    // Keeps the object as an overlay element.
    void Attach(platform::GameObject* object) {
        if (object) attached_.emplace_back(object);
    }
    const std::vector<platform::Ref<platform::GameObject>>& attached() const { return attached_; }

protected:
    void Awake() override;

private:
    static platform::Ref<GlobalOverlay>& current() {
        static platform::Ref<GlobalOverlay> instance;
        return instance;
    }

    std::unique_ptr<PrefsValue<bool>> setting_;
    platform::Ref<platform::RectTransform> rootRect_;
    platform::Ref<platform::CanvasGroup> rootExtra_;
    platform::Ref<platform::RectTransform> panel_;
    std::vector<platform::Ref<platform::GameObject>> attached_;
};
