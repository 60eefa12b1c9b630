/*
 * Links a panel's life to two audiences: its controller, called directly, and the rest of the
 * game, told through hub messages. Most messages carry the panel's name, so Awake settles that
 * name before anything is sent. OnShown and OnHidden pass each call to the controller but reach
 * the hub only when the state really changed. A panel without a controller still sends its
 * messages.
 */
#include "game/ui/panel_view.h"

#include <string>

#include "game/framework/message_hub.h"
#include "game/ui/ui_names.h"
#include "game/ui/view_controller.h"
#include "game/ui/view_stack_manager.h"

void PanelView::Awake() {
    // Instantiated copies carry the runtime's suffix; the panel is known by its prefab's name.
    std::string name = gameObject().name();
    const std::string suffix = UiNames::kCloneSuffix;
    // The size test comes first because the unsigned subtraction would wrap around for a name
    // shorter than the suffix.
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.erase(name.size() - suffix.size());
        gameObject().setName(name);
    }
    // Listeners get the trimmed name, but Controller() is still null for them because the lookup
    // follows.
    MessageHub::Broadcast<platform::GameObject*>(UiNames::kPanelCreated, &gameObject());
    controller_ = gameObject().GetComponent<ViewController>();
}

void PanelView::OnActivated() {
    BaseBehaviour::OnActivated();
    MessageHub::Broadcast<std::string>(UiNames::kPanelEnabled, gameObject().name());
}

void PanelView::OnDeactivated() {
    MessageHub::Broadcast<std::string>(UiNames::kPanelDisabled, gameObject().name());
    BaseBehaviour::OnDeactivated();
}

void PanelView::OnDestroy() {
    MessageHub::Broadcast<platform::GameObject*>(UiNames::kPanelDestroyed, &gameObject());
    BaseBehaviour::OnDestroy();
}

void PanelView::Initialize() {
    if (ViewController* controller = controller_.get()) controller->Start();
}

void PanelView::OnShown(bool changed) {
    if (ViewController* controller = controller_.get()) controller->OnEnter(changed);
    if (!changed) return;
    MessageHub::Broadcast<std::string>(UiNames::kPanelShown, gameObject().name());
    if (BroadcastOnShow) MessageHub::Broadcast<>(UiNames::kPanelChanged);
}

void PanelView::OnHidden(bool changed) {
    if (ViewController* controller = controller_.get()) controller->OnExit(changed);
    if (!changed) return;
    // OnDeactivated sends this same message, so a panel that is both hidden and deactivated
    // announces it twice.
    MessageHub::Broadcast<std::string>(UiNames::kPanelDisabled, gameObject().name());
    if (BroadcastOnHide) MessageHub::Broadcast<>(UiNames::kPanelChanged);
}

void PanelView::Refresh() {
    if (ViewController* controller = controller_.get()) controller->OnRefresh();
}

void PanelView::Close() {
    MessageHub::Broadcast<std::string>(UiNames::kPanelClosed, gameObject().name());
    // Without a view stack only the announcement above is made.
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) stack->HidePanel(&gameObject());
}
