/*
 * Describes two profile components to the type registry, so that code holding just a type name or
 * field name can reach them. The single function fills the registry it is given and keeps no state
 * of its own.
 */
#include "game/screens/profile/profile_types.h"

#include "game/debug/widgets/profile_screen_view.h"
#include "game/screens/profile/profile_screen.h"
#include "game/ui/gauge_bar.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

void RegisterProfileScreenTypes(platform::TypeRegistry& registry) {
    // Each string is a lookup key separate from the member beside it, so renaming a member leaves
    // its key unchanged.
    registry.add<ProfileScreenView>("ProfileScreenView")
        .base<TrackedView>()
        .field("NameField", &ProfileScreenView::NameField)
        .field("Portrait", &ProfileScreenView::Portrait)
        .field("LevelText", &ProfileScreenView::LevelText)
        .field("ExperienceText", &ProfileScreenView::ExperienceText)
        .field("UpcomingLevelText", &ProfileScreenView::UpcomingLevelText)
        .field("ExperienceGauge", &ProfileScreenView::ExperienceGauge)
        .field("LinkButton", &ProfileScreenView::LinkButton);
    registry.add<ProfileScreen>("ProfileScreen").base<ViewController>();
}
