/*
 * Keeps one overlay reachable through current(), with a stored on/off setting for its overlay
 * object, a container for content and one bound panel. Awake has to run before the setting can be
 * saved; the panel calls depend on an earlier BindPanel.
 */
#include "game/ui/global_overlay.h"

#include "game/framework/game_object_util.h"
#include "game/ui/canvas_camera_binding.h"
#include "game/ui/view_stack_manager.h"

void GlobalOverlay::Awake() {
    current() = platform::Ref<GlobalOverlay>(this);
    if (rootComponent) {
        rootRect_ = rootComponent->GetComponent<platform::RectTransform>();
        rootExtra_ = rootComponent->GetComponent<platform::CanvasGroup>();
    }
    // Off until a value has been stored.
    setting_ = std::make_unique<PrefsValue<bool>>(kSettingKey, false);
    if (overlayObject) GameObjectUtil::SetActiveIfChanged(*overlayObject, setting_->get_Value());
}

// Before Awake this only switches the object and stores nothing; Awake then applies the stored
// value over it.
void GlobalOverlay::SetOverlayEnabled(bool on) {
    if (setting_) setting_->set_Value(on);
    if (overlayObject) GameObjectUtil::SetActiveIfChanged(*overlayObject, on);
}

void GlobalOverlay::AttachToContentRoot(platform::Transform& child) {
    child.SetParent(contentRoot.get(), false);
}

void GlobalOverlay::ClearContentRoot() {
    if (contentRoot) GameObjectUtil::DestroyChildren(*contentRoot);
}

void GlobalOverlay::BindPanel(const platform::Ref<platform::GameObject>& source) {
    if (!source) return;
    const platform::Ref<platform::RectTransform> panel = source->GetComponent<platform::RectTransform>();
    if (!panel) return;
    // Kept even without a camera binding, so SetPanelVisible works for such a panel too. A source
    // without a RectTransform leaves the earlier panel in place.
    panel_ = panel;
    const platform::Ref<CanvasCameraBinding> binding = panel->GetComponent<CanvasCameraBinding>();
    if (!binding) return;
    if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance())
        binding->SetCamera(views->RootCamera());
}

void GlobalOverlay::SetPanelVisible(bool visible) {
    if (panel_) GameObjectUtil::SetActiveIfChanged(panel_->gameObject(), visible);
}
