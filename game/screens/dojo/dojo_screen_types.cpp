/*
 * Adds the dojo screen's types to the registry, leaving two of them to their own RegisterType.
 */
#include "game/screens/dojo/dojo_screen_types.h"

#include "game/screens/dojo/backdrop_selector.h"
#include "game/screens/dojo/dojo_fight_setup_screen.h"
#include "game/screens/dojo/dojo_screen_controller.h"
#include "game/screens/menu/fade_panel.h"
#include "platform/ui/canvas.h"
#include "platform/core/type_registry.h"

void RegisterDojoScreenTypes(platform::TypeRegistry& registry) {
    // The controller stands for the whole group: once it is registered, a repeated call adds
    // nothing.
    if (registry.find<DojoScreenController>()) return;
    DojoFightSetupScreen::RegisterType(registry);
    DojoScreenController::RegisterType(registry);
    registry.add<BackdropSelector>("BackdropSelector")
        .base<BaseBehaviour>()
        .field("Canvas", &BackdropSelector::Canvas)
        .field("Panels", &BackdropSelector::Panels);
}
