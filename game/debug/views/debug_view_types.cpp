#include "game/debug/views/debug_view_types.h"

#include "game/debug/views/activity_overlay_view.h"
#include "game/debug/views/asset_path_index.h"
#include "game/debug/views/empty_marker.h"
#include "game/debug/views/icon_amount_list_view.h"
#include "game/debug/views/menu_navigation_view.h"
#include "game/debug/views/results_screen_view.h"
#include "game/debug/views/reward_effect.h"
#include "game/debug/views/reward_item_view.h"
#include "game/debug/views/reward_preview_view.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

void RegisterDebugViewTypes(platform::TypeRegistry& registry) {
    ResultsScreenView::RegisterType(registry);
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
    registry.add<MenuNavigationView>("MenuNavigationView").base<TrackedView>();
    registry.add<ActivityOverlayView>("ActivityOverlayView")
        .base<TrackedView>()
        .field("OverlayRoot", &ActivityOverlayView::OverlayRoot)
        .field("DebugLabel", &ActivityOverlayView::DebugLabel)
        .field("DebugBehaviour", &ActivityOverlayView::DebugBehaviour);
    registry.add<EmptyMarker>("EmptyMarker").base<platform::Behaviour>();
    registry.add<AssetPathIndex>("AssetPathIndex").base<BaseBehaviour>();
}
