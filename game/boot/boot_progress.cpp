/*
 * Passes the boot's status text and step counts on to the loading view, and drops them when no
 * view is set.
 */
#include "game/boot/boot_progress.h"

#include "platform/core/type_registry.h"

void BootProgress::SetMessage(const std::optional<std::string>& text) {
    if (View) View->SetMessage(text);
}

void BootProgress::SetProgress(int remaining, int total) {
    // The view takes the total first, the reverse of this method; both are ints, so the compiler
    // would not notice a swap.
    if (View) View->SetProgress(total, remaining);
}

void BootProgress::RegisterType(platform::TypeRegistry& registry) {
    registry.add<BootProgress>("BootProgress")
        .base<platform::Behaviour>()
        .field("view", &BootProgress::View, platform::kInstance);
}
