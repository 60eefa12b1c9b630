/*
 * Keeps the list of enabled controllers up to date from two hub events and answers searches over
 * it. The enabled event leads to Register and the disabled event to Remove, so controllers need no
 * direct call. It also forwards the names of background requests to the listed request indicator.
 */
#include "game/ui/view_controller_registry.h"

#include <algorithm>

#include "game/framework/background_request_marker.h"
#include "game/framework/message_hub.h"
#include "game/ui/request_indicator_view.h"
#include "game/ui/ui_names.h"

namespace {

// The backend's background requests reach the registry's request indicator, when there is one.
[[maybe_unused]] const bool markerInstalled =
    (InstallBackgroundRequestMarker([](const std::string& name) {
         // Both lookups run again for every request, so a name that arrives without a registry or
         // a listed indicator is dropped, not queued.
         if (const platform::Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance()) {
             if (RequestIndicatorView* const indicator = registry->Find<RequestIndicatorView>())
                 indicator->AddBackgroundRequest(name);
         }
     }),
     true);

}  // namespace

// Called by the registry's own activation and by each activating controller, whichever comes
// first; the flag keeps later calls from wiping entries.
void ViewControllerRegistry::EnsureInitialized() {
    if (!state_.Initialized) state_.Reset();
}

void ViewControllerRegistry::OnActivated() {
    EnsureInitialized();
    SingletonBehaviour::OnActivated();
    MessageHub::AddListener<platform::GameObject*>(UiNames::kControllerEnabled,
                                                   {this, &ViewControllerRegistry::OnControllerEnabled});
    MessageHub::AddListener<platform::GameObject*>(UiNames::kControllerDisabled,
                                                   {this, &ViewControllerRegistry::OnControllerDisabled});
    MessageHub::MarkPermanent(UiNames::kControllerEnabled);
    MessageHub::MarkPermanent(UiNames::kControllerDisabled);
    // Sent after both listeners are in place, so a controller announced in response is already
    // heard.
    MessageHub::Broadcast<bool>(UiNames::kRegistryReady, true);
}

void ViewControllerRegistry::OnDeactivated() {
    // A disabled registry must not be called back by the hub.
    MessageHub::RemoveListener<platform::GameObject*>(UiNames::kControllerEnabled,
                                                      {this, &ViewControllerRegistry::OnControllerEnabled});
    MessageHub::RemoveListener<platform::GameObject*>(UiNames::kControllerDisabled,
                                                      {this, &ViewControllerRegistry::OnControllerDisabled});
    SingletonBehaviour::OnDeactivated();
}

void ViewControllerRegistry::Register(platform::GameObject& object) {
    // Compares addresses, not names: two objects with one name are both listed, while the second
    // announcement from a controller's Start adds nothing.
    const bool listed = std::any_of(state_.Entries.begin(), state_.Entries.end(),
                                    [&](const auto& entry) { return entry.get() == &object; });
    if (!listed) state_.Entries.emplace_back(&object);
}

void ViewControllerRegistry::Remove(const platform::GameObject& object) {
    // Entries of destroyed objects go in the same pass.
    std::erase_if(state_.Entries, [&](const auto& entry) { return !entry || entry.get() == &object; });
}

platform::GameObject* ViewControllerRegistry::FindByName(std::string_view name) const {
    for (const auto& entry : state_.Entries) {
        if (entry && entry->name() == name) return entry.get();
    }
    return nullptr;
}

void ViewControllerRegistry::OnControllerEnabled(platform::GameObject* const& object) {
    if (object) Register(*object);
}

void ViewControllerRegistry::OnControllerDisabled(platform::GameObject* const& object) {
    if (object) Remove(*object);
}
