#include "game/screens/home/home_types.h"

#include "game/debug/views/icon_amount_list_view.h"
#include "game/debug/views/results_screen_view.h"
#include "game/debug/views/reward_effect.h"
#include "game/debug/views/reward_item_view.h"
#include "game/debug/views/reward_preview_view.h"
#include "game/screens/home/fighter_showcase_view.h"
#include "game/screens/home/home_screen_controller.h"
#include "game/screens/live_events/live_event_list_view.h"
#include "game/screens/shared/world_marker_target.h"
#include "game/ui/home/menu_footer.h"
#include "game/ui/home/menu_frame.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/graphic.h"

void RegisterHomeTypes(platform::TypeRegistry& registry) {
    registry.add<HomeScreenController>("HomeScreenController").base<ViewController>();
    FighterShowcaseView::RegisterType(registry);
    ResultsScreenView::RegisterType(registry);
    registry.add<MenuFrame>("MenuFrame")
        .base<BaseBehaviour>()
        .field("HomeLayout", &MenuFrame::HomeLayout)
        .field("OtherLayout", &MenuFrame::OtherLayout);
    registry.add<MenuFooter>("MenuFooter").base<BaseBehaviour>();
    registry.add<RewardEffect>("RewardEffect").base<BaseBehaviour>();
    registry.add<RewardItemView>("RewardItemView")
        .base<ListItemView>()
        .field("Icon", &RewardItemView::Icon)
        .field("AmountText", &RewardItemView::AmountText);
    registry.add<IconAmountListView>("IconAmountListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<platform::Ref<platform::Transform> IconAmountListView::*>(
                                    &UIListViewBase::ContentParent))
        .field("ItemTemplate", &IconAmountListView::ItemTemplate);
    registry.add<RewardPreviewView>("RewardPreviewView")
        .base<BaseBehaviour>()
        .field("List", &RewardPreviewView::List)
        .field("CountText", &RewardPreviewView::CountText);
    registry.add<LiveEventListView>("LiveEventListView").base<BaseBehaviour>().field("Pager", &LiveEventListView::Pager);
    registry.add<WorldMarkerTarget>("WorldMarkerTarget").base<platform::Graphic>();
}
