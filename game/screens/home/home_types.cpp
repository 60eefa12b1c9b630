/*
 * Fills the type registry with the component types of these screens, giving each a string name,
 * its base type and, for some, named pointers to its fields. Some types are added here directly,
 * while others go through their own registration functions. The fighter card is looked up first,
 * so an earlier registration of it is kept.
 */
#include "game/screens/home/home_types.h"

#include "game/debug/views/debug_view_types.h"
#include "game/screens/home/fighter_showcase_view.h"
#include "game/screens/home/home_screen_controller.h"
#include "game/screens/home/unit_compare_view.h"
#include "game/screens/home/versus_panel.h"
#include "game/screens/live_events/live_event_list_view.h"
#include "game/ui/world_marker_target.h"
#include "game/ui/home/menu_footer.h"
#include "game/ui/home/menu_frame.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/type_registry.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void RegisterHomeTypes(platform::TypeRegistry& registry) {
    // No fields are listed, so the controller's header, view and footer references are not part of
    // this registration.
    registry.add<HomeScreenController>("HomeScreenController").base<ViewController>();
    FighterShowcaseView::RegisterType(registry);
    // The fighter card of the home and results panels, unless the fighter widgets registered it.
    if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
    RegisterDebugViewTypes(registry);
    // Each field name is a string written beside its member pointer, so renaming the C++ member
    // does not rename the registered field.
    registry.add<MenuFrame>("MenuFrame")
        .base<BaseBehaviour>()
        .field("HomeLayout", &MenuFrame::HomeLayout)
        .field("OtherLayout", &MenuFrame::OtherLayout);
    registry.add<MenuFooter>("MenuFooter").base<BaseBehaviour>();
    registry.add<WorldMarkerTarget>("WorldMarkerTarget").base<platform::Graphic>();
    // The versus cover's document: its panel and the controller on the same object.
    registry.add<VersusPanel>("VersusPanel")
        .base<TrackedView>()
        .field("LeftView", &VersusPanel::LeftView)
        .field("RightView", &VersusPanel::RightView)
        .field("LeftGhost", &VersusPanel::LeftGhost)
        .field("RightGhost", &VersusPanel::RightGhost)
        .field("TextLabel", &VersusPanel::TextLabel)
        .field("TextFadeTime", &VersusPanel::TextFadeTime)
        .field("GhostTime", &VersusPanel::GhostTime)
        .field("Group", &VersusPanel::Group)
        .field("FadeInTime", &VersusPanel::FadeInTime);
    // No fields here either: the controller takes its panel from its own game object in
    // Initialize.
    registry.add<UnitCompareView>("UnitCompareView").base<ViewController>();
}
