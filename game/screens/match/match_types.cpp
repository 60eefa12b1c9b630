#include "game/screens/match/match_types.h"

#include "game/screens/match/team_list_screen.h"
#include "game/screens/match_setup_screen_base.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/type_registry.h"

void RegisterMatchTypes(platform::TypeRegistry& registry) {
    if (registry.find<TeamListScreen>()) return;
    if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
    registry.add<UnitFilterTab>("UnitFilterTab")
        .base<BaseBehaviour>()
        .field("FighterClass", &UnitFilterTab::FighterClass)
        .field("Toggle", &UnitFilterTab::Toggle);
    registry.add<UnitListView>("UnitListView")
        .base<BaseBehaviour>()
        .field("FilterTabs", &UnitListView::FilterTabs)
        .field("ConfirmButton", &UnitListView::ConfirmButton);
    registry.add<MatchSetupScreenBase>("MatchSetupScreenBase")
        .base<ViewController>()
        .field("UnitList", &MatchSetupScreenBase::UnitList)
        .field("PlayerView", &MatchSetupScreenBase::PlayerView)
        .field("OpponentView", &MatchSetupScreenBase::OpponentView);
    registry.add<TeamListScreen>("TeamListScreen")
        .base<DialogBase>()
        .field("CloseButton", &TeamListScreen::CloseButton)
        .field("KnockedOutNotice", &TeamListScreen::KnockedOutNotice);
}
