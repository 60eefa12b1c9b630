/*
 * Looks up the menu frame in the view controller registry, falls back to a scene search when the
 * registry or its entry is missing, and gives the model a short printable form.
 */
#include "game/screens/home/home_screen_model.h"

#include "game/ui/home/menu_frame.h"
#include "game/ui/view_controller_registry.h"
#include "platform/core/object.h"

MenuFrame* HomeScreenModel::FindMenuFrame() const {
    if (const platform::Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance()) {
        if (MenuFrame* const frame = registry->Find<MenuFrame>()) return frame;
    }
    return platform::Object::FindObjectOfType<MenuFrame>().get();
}

std::string HomeScreenModel::ToString() const {
    return std::string("HomeScreenModel(") + (Initialized ? "initialised" : "new") + ")";
}
