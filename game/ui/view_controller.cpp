/*
 * Announces a controller's object on the message hub when it is enabled, started or disabled,
 * which is how ViewControllerRegistry learns what to list.
 */
#include "game/ui/view_controller.h"

#include <string>

#include "game/framework/message_hub.h"
#include "game/ui/ui_names.h"
#include "game/ui/view_controller_registry.h"
#include "platform/core/type_name.h"

void ViewController::OnActivated() {
    BaseBehaviour::OnActivated();
    const platform::Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance();
    if (!registry) return;  // quitting
    // Resets the list now if nobody has, so the registry's own activation later finds the flag set
    // and keeps the entries.
    registry->EnsureInitialized();
    MessageHub::Broadcast<platform::GameObject*>(UiNames::kControllerEnabled, &gameObject());
}

void ViewController::OnDeactivated() {
    MessageHub::Broadcast<platform::GameObject*>(UiNames::kControllerDisabled, &gameObject());
    BaseBehaviour::OnDeactivated();
}

// Repeats the announcement for a controller enabled before the registry listened; Register drops
// the duplicate.
void ViewController::Start() {
    MessageHub::Broadcast<platform::GameObject*>(UiNames::kControllerEnabled, &gameObject());
}

void ViewController::BroadcastTypeBegin() {
    MessageHub::Broadcast<std::string>(UiNames::kControllerBegin, platform::TypeName(typeid(*this)));
}

void ViewController::BroadcastTypeEnd() {
    MessageHub::Broadcast<std::string>(UiNames::kControllerEnd, platform::TypeName(typeid(*this)));
}
