/*
 * Tells the type registry about the debug views: for each type a name, a base and the fields it
 * exposes. Some types are described here line by line, while others bring their own RegisterType,
 * which is called from here. A field left out of these chains is not known to the registry through
 * this function.
 */
#include "game/debug/views/debug_view_types.h"

#include "game/debug/components/local_player_name_field.h"
#include "game/debug/components/screen_space_follower.h"
#include "game/debug/views/activity_overlay_view.h"
#include "game/debug/views/asset_path_index.h"
#include "game/debug/views/card_icon_view.h"
#include "game/debug/views/deck_card_list_view.h"
#include "game/debug/views/delayed_activator.h"
#include "game/debug/views/empty_marker.h"
#include "game/debug/views/icon_amount_list_view.h"
#include "game/debug/views/id_record_list.h"
#include "game/debug/views/item_page_list.h"
#include "game/debug/views/menu_navigation_view.h"
#include "game/debug/views/model_holder_view.h"
#include "game/debug/views/notifying_list_view.h"
#include "game/debug/views/results_screen_view.h"
#include "game/debug/views/reward_effect.h"
#include "game/debug/views/reward_item_view.h"
#include "game/debug/views/reward_preview_view.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

void RegisterDebugViewTypes(platform::TypeRegistry& registry) {
    // The results view lists its many fields in its own RegisterType.
    ResultsScreenView::RegisterType(registry);
    registry.add<RewardEffect>("RewardEffect").base<BaseBehaviour>();
    registry.add<RewardItemView>("RewardItemView")
        .base<ListItemView>()
        .field("Icon", &RewardItemView::Icon)
        .field("AmountText", &RewardItemView::AmountText);
    // The base given is BaseBehaviour, not the list template the class derives from, and the
    // inherited ContentParent is listed as a field of this type. Naming that member through
    // UIListViewBase yields a pointer to a member of the base; the cast makes it a member of
    // IconAmountListView, like ItemTemplate below.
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
    registry.add<ItemPageList>("ItemPageList")
        .base<BaseBehaviour>()
        .field("Visibility", &ItemPageList::Visibility)
        .field("Id", &ItemPageList::Id);
    // Only the pages are exposed; the selected id is runtime state that starts at 0.
    registry.add<IdRecordList>("IdRecordList").base<TrackedView>().field("Lists", &IdRecordList::Lists);
    registry.add<ModelHolderView>("ModelHolderView").base<TrackedView>();
    registry.add<CardIconView>("CardIconView")
        .base<BaseBehaviour>()
        .field("Icon", &CardIconView::Icon)
        .field("Label", &CardIconView::Label);
    // The model is handed over in code through set_Model, so only the container is listed.
    registry.add<DeckCardListView>("DeckCardListView")
        .base<TrackedView>()
        .field("Container", &DeckCardListView::Container);
    registry.add<NotifyingListView>("NotifyingListView").base<BaseBehaviour>();
    // DelayedActivator must be registered for its delayed show, since its RegisterType also adds
    // the method that is invoked by name.
    DelayedActivator::RegisterType(registry);
    LocalPlayerNameField::RegisterType(registry);
    ScreenSpaceFollower::RegisterType(registry);
}
