#pragma once
// The boot's own end panels (offline, alternate entry, the debug chain's): a notice and two answers.
// Retry starts the boot again (the boot scene replaces the loaded ones at once, no transition);
// quit asks the application to quit. Either button may be absent.
#include <string>

#include "game/ui/view_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace platform {
class TypeRegistry;
}

class BootNoticePanel : public ViewController {
public:
    // The notice the message label shows when the panel wakes.
    std::string Notice;
    platform::Ref<platform::Text> Message;
    platform::Ref<platform::Button> RetryButton;
    platform::Ref<platform::Button> QuitButton;

    static void Retry();
    static void Quit();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
};
