#pragma once

// The boot's status line and progress bar: forwards to the loading view set in the scene. The boot finds
// it once through the view-controller registry; without one (or without a view) nothing is shown.

#include <optional>
#include <string>

#include "game/ui/loading_progress_view.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class BootProgress : public platform::Behaviour {
public:
    platform::Ref<LoadingProgressView> View;

    void SetMessage(const std::optional<std::string>& text);
    // `remaining` steps of `total` left: the bar shows 1 - remaining / total.
    void SetProgress(int remaining, int total);

    static void RegisterType(platform::TypeRegistry& registry);
};
