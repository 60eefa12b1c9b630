/*
 * Adds the match set-up views and the team dialog to the type registry, each with its base type
 * and the named members that can be reached through it. One entry point does the work from the
 * parts up: item and list types first, then the power view, then the dialog that refers to them.
 * The lists share one template, because they differ just in list type, item type and name.
 */
#include "game/screens/match/match_types.h"

#include "game/screens/fighters/team_power_view.h"
#include "game/screens/match/team_list_screen.h"
#include "game/screens/match_setup_screen_base.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"

namespace {

// A list of the dialog: where its items go and the prefab they are copied from.
template <class List, class Item>
void RegisterList(platform::TypeRegistry& registry, const char* name) {
    using ContentMember = platform::Ref<platform::Transform> List::*;
    // ContentParent is declared in UIListViewBase, so its address has that class's member type;
    // the cast turns it into a member pointer of List. The item template is reached through
    // Template() and SetTemplate(), hence a property with accessors instead of a field.
    registry.add<List>(name)
        .template base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember>(&UIListViewBase::ContentParent))
        .template property<platform::Ref<Item>>(
            "ItemTemplate", [](const List& list) { return list.Template(); },
            [](List& list, const platform::Ref<Item>& item) { list.SetTemplate(item); });
}

}  // namespace

void RegisterMatchTypes(platform::TypeRegistry& registry) {
    // TeamListScreen is registered last, so finding it means an earlier call got through the whole
    // list. Keep it last, or a repeated call could add types twice.
    if (registry.find<TeamListScreen>()) return;
    // These types may already have been registered elsewhere, so each gets its own test.
    // TeamUnitListView and StoreItemListView have none and rely on the test above.
    if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
    if (!registry.find<UnitListView>()) UnitListView::RegisterType(registry);
    if (!registry.find<MatchSetupScreenBase>()) MatchSetupScreenBase::RegisterType(registry);
    RegisterList<TeamUnitListView, UnitDetailView>(registry, "TeamUnitListView");
    if (!registry.find<EquipmentCardListView>())
        RegisterList<EquipmentCardListView, EquipmentCardView>(registry, "EquipmentCardListView");
    RegisterList<StoreItemListView, EquipmentCardView>(registry, "StoreItemListView");
    if (!registry.find<TeamPowerView>())
        registry.add<TeamPowerView>("TeamPowerView")
            .base<BaseBehaviour>()
            .field("Gauge", &TeamPowerView::Gauge)
            .field("PowerText", &TeamPowerView::PowerText)
            .field("GradeText", &TeamPowerView::GradeText);
    registry.add<TeamListScreen>("TeamListScreen")
        .base<DialogBase>()
        .field("TeamList", &TeamListScreen::TeamList)
        .field("StoreList", &TeamListScreen::StoreList)
        .field("OwnedItemList", &TeamListScreen::OwnedItemList)
        .field("ReviveItemList", &TeamListScreen::ReviveItemList)
        .field("PowerView", &TeamListScreen::PowerView)
        .field("CloseButton", &TeamListScreen::CloseButton)
        .field("FightButton", &TeamListScreen::FightButton)
        .field("TabPanel1", &TeamListScreen::TabPanel1)
        .field("TabPanel2", &TeamListScreen::TabPanel2)
        .field("TabPanel3", &TeamListScreen::TabPanel3)
        .field("SecondTabButton", &TeamListScreen::SecondTabButton)
        .field("ThirdTabButton", &TeamListScreen::ThirdTabButton)
        .field("FirstTabButton", &TeamListScreen::FirstTabButton)
        .field("KnockedOutNotice", &TeamListScreen::KnockedOutNotice);
}
