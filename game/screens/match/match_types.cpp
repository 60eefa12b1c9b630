#include "game/screens/match/match_types.h"

#include "game/screens/match/team_list_screen.h"
#include "game/screens/match_setup_screen_base.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/type_registry.h"

void RegisterMatchTypes(platform::TypeRegistry& registry) {
    if (registry.find<TeamListScreen>()) return;
    if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
    if (!registry.find<UnitListView>()) UnitListView::RegisterType(registry);
    if (!registry.find<MatchSetupScreenBase>()) MatchSetupScreenBase::RegisterType(registry);
    registry.add<TeamListScreen>("TeamListScreen")
        .base<DialogBase>()
        .field("CloseButton", &TeamListScreen::CloseButton)
        .field("FightButton", &TeamListScreen::FightButton)
        .field("KnockedOutNotice", &TeamListScreen::KnockedOutNotice);
}
