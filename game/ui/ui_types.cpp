/*
 * Describes the game's UI classes to the platform's type registry, giving each a name, a base type
 * and, where listed, its fields. RegisterUiTypes is the single entry point: it installs the lookup
 * through which ServiceContext reaches the tabbed screen, has the platform add its toolkit types,
 * and then adds the game's own. The reward summary types sit in a local helper, while
 * UnitListView, AnimatedPanel and the debug types are added by functions of their own. The
 * registry passed in is the state all these steps share.
 */
#include "game/ui/ui_types.h"

#include "game/data/i_tabbed_screen.h"
#include "game/ui/button_view.h"
#include "game/ui/toggle_binder_button.h"
#include "game/ui/callback_relay.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/gauge_bar.h"
#include "game/data/service_context.h"
#include "game/ui/achievements/achievement_list_item_view.h"
#include "game/ui/achievements/achievement_type_label_view.h"
#include "game/ui/achievements/achievements_screen.h"
#include "game/ui/debug/debug_ui_types.h"
#include "game/ui/dialog_base.h"
#include "game/ui/equipment/equipment_card_view.h"
#include "game/ui/home/footer_tab_attachment.h"
#include "game/ui/home/home_footer_menu.h"
#include "game/ui/home/home_header_view.h"
#include "game/ui/list_group_item_view.h"
#include "game/ui/list_item_view.h"
#include "game/ui/list_view_cell.h"
#include "game/ui/loading_progress_view.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/message_dialog.h"
#include "game/ui/message_dialog_button.h"
#include "game/ui/node_link_line.h"
#include "game/ui/notice_panel_base.h"
#include "game/ui/online_battle_view.h"
#include "game/ui/node_link_view.h"
#include "game/ui/panel_sort_order.h"
#include "game/ui/panel_view.h"
#include "game/ui/settings/key_value_row.h"
#include "game/ui/settings/settings_sub_page.h"
#include "game/ui/store/event_offer_item_view.h"
#include "game/ui/store/purchase_confirm_dialog.h"
#include "game/ui/store/store_item_view.h"
#include "game/ui/store/store_offer_item_view.h"
#include "game/ui/tasks/popup_dialog.h"
#include "game/ui/request_indicator_view.h"
#include "game/ui/state_panel_view.h"
#include "game/ui/tracked_view.h"
#include "game/ui/animated_panel.h"
#include "game/ui/panel_animation_settings.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/view_controller.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/view_opener.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_toolkit_types.h"
#include "game/ui/fade_toggle_view.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/reward_cell_view.h"
#include "game/ui/reward_detail_panel.h"
#include "game/ui/reward_list_panel.h"
#include "game/ui/reward_popup_view.h"

namespace {

// The reward summary screen, its overlay and the overlay's panels.
void RegisterRewardSummaryTypes(platform::TypeRegistry& registry) {
    // An entry ties a text name to a C++ type, and each field line ties a text name to a member
    // pointer. The compiler checks the pointer but not the text: renaming NameText in the class
    // breaks the build here, while the quoted name stays as it was until someone changes it by
    // hand.
    registry.add<RewardCellView>("RewardCellView")
        .base<BaseBehaviour>()
        .field("NameText", &RewardCellView::NameText)
        .field("AmountText", &RewardCellView::AmountText)
        .field("IconImage", &RewardCellView::IconImage)
        .field("CardRoot", &RewardCellView::CardRoot)
        .field("CardView", &RewardCellView::CardView);
    registry.add<RewardDetailPanel>("RewardDetailPanel")
        .base<BaseBehaviour>()
        .field("CounterText", &RewardDetailPanel::CounterText)
        .field("LabelText", &RewardDetailPanel::LabelText)
        .field("HighlightPart", &RewardDetailPanel::HighlightPart)
        .field("TextRoot", &RewardDetailPanel::TextRoot)
        .field("Details", &RewardDetailPanel::Details);
    registry.add<RewardListPanel>("RewardListPanel")
        .base<BaseBehaviour>()
        .field("Container", &RewardListPanel::Container)
        .field("EntryPrefab", &RewardListPanel::EntryPrefab);
    // The base named here, TrackedView, gets its own entry only later in RegisterUiTypes, so
    // entries are not strictly ordered from base to derived. The field names copy the members'
    // spelling letter by letter, which is why lower and upper case initials are mixed.
    registry.add<FadeToggleView>("FadeToggleView")
        .base<TrackedView>()
        .field("mainObject", &FadeToggleView::mainObject)
        .field("secondObject", &FadeToggleView::secondObject)
        .field("canvasGroup", &FadeToggleView::canvasGroup)
        .field("fadeDuration", &FadeToggleView::fadeDuration)
        .field("thirdObject", &FadeToggleView::thirdObject)
        .field("messagePanel", &FadeToggleView::messagePanel)
        .field("firstPrefab", &FadeToggleView::firstPrefab)
        .field("secondPrefab", &FadeToggleView::secondPrefab)
        .field("ListPanel", &FadeToggleView::ListPanel)
        .field("DetailPanel", &FadeToggleView::DetailPanel);
    // ViewController already has its entry when this one is added, because RegisterUiTypes adds it
    // before calling this helper.
    registry.add<MenuSceneBehaviour>("MenuSceneBehaviour")
        .base<ViewController>()
        .field("CloseButton", &MenuSceneBehaviour::CloseButton);
}

}  // namespace

// Keeps no record of earlier runs, so each call hands the registry the complete set again and
// replaces nothing by itself. A new UI class needs its include above and an entry here or in one
// of the functions called from here.
void RegisterUiTypes(platform::TypeRegistry& registry) {
    // The lambda captures nothing and asks for the registry's instance on each call, so it can be
    // installed before any view controller registry exists; until then it answers null, and
    // callers have to expect that. ServiceContext gets the result as an ITabbedScreen pointer and
    // so needs no knowledge of the concrete screen class. The local reference holds the registry
    // only for the length of the search, and the returned pointer carries no ownership.
    ServiceContext::SetViewControllerLookup([]() -> ITabbedScreen* {
        const platform::Ref<ViewControllerRegistry> controllers = ViewControllerRegistry::Instance();
        return controllers ? controllers->Find<ITabbedScreen>() : nullptr;
    });
    // Platform widgets get no entry of their own below, not even platform::Text, which
    // AnimatedNumberText names as its base.
    platform::RegisterUiToolkitTypes(registry);
    // Links the game's chain of bases to the platform's. StoreItemView, for example, leads to
    // ListItemView, from there to BaseBehaviour and so to platform::Behaviour.
    registry.add<BaseBehaviour>("BaseBehaviour").base<platform::Behaviour>();
    registry.add<ViewController>("ViewController").base<BaseBehaviour>();
    registry.add<ButtonView>("ButtonView")
        .base<BaseBehaviour>()
        .field("Button", &ButtonView::Button)
        .field("Label", &ButtonView::Label);
    // Lists only what this class adds; Button and Label are described once, in the entry of its
    // base ButtonView.
    registry.add<ToggleBinderButton>("ToggleBinderButton")
        .base<ButtonView>()
        .field("CompletedToggle", &ToggleBinderButton::CompletedToggle)
        .field("LockedToggle", &ToggleBinderButton::LockedToggle);
    RegisterRewardSummaryTypes(registry);
    registry.add<RequestIndicator>("RequestIndicator")
        .base<BaseBehaviour>()
        .field("Label", &RequestIndicator::Label)
        .field("Sign", &RequestIndicator::Sign);
    // Despite the similar name this is no subtype of RequestIndicator: its base is ViewController,
    // and the label and sign belong to the other entry.
    registry.add<RequestIndicatorView>("RequestIndicatorView").base<ViewController>();
    // The class describes itself through a static function, so a change to its registered fields
    // is made there and not in this list.
    UnitListView::RegisterType(registry);
    // Hidden and shown values come in pairs, two anchor corners and one alpha for each state, so a
    // value added for one state usually needs its counterpart. AlphaDuration is a field apart from
    // Duration, and the two can differ.
    registry.add<PanelAnimationSettings>("PanelAnimationSettings")
        .base<BaseBehaviour>()
        .field("EaseType", &PanelAnimationSettings::EaseType)
        .field("AnimateAnchors", &PanelAnimationSettings::AnimateAnchors)
        .field("Duration", &PanelAnimationSettings::Duration)
        .field("Axis", &PanelAnimationSettings::Axis)
        .field("HiddenAnchorMin", &PanelAnimationSettings::HiddenAnchorMin)
        .field("HiddenAnchorMax", &PanelAnimationSettings::HiddenAnchorMax)
        .field("ShownAnchorMin", &PanelAnimationSettings::ShownAnchorMin)
        .field("ShownAnchorMax", &PanelAnimationSettings::ShownAnchorMax)
        .field("StartFromCurrent", &PanelAnimationSettings::StartFromCurrent)
        .field("AnimateAlpha", &PanelAnimationSettings::AnimateAlpha)
        .field("AlphaDuration", &PanelAnimationSettings::AlphaDuration)
        .field("HiddenAlpha", &PanelAnimationSettings::HiddenAlpha)
        .field("ShownAlpha", &PanelAnimationSettings::ShownAlpha);
    AnimatedPanel::RegisterType(registry);
    // ViewName is listed once here for the tracked views, among them LoadingProgressView,
    // StatePanelView and HomeHeaderView. The ViewName of ViewOpener further down is a separate
    // member of an unrelated class.
    registry.add<TrackedView>("TrackedView").base<BaseBehaviour>().field("ViewName", &TrackedView::ViewName);
    registry.add<LoadingProgressView>("LoadingProgressView")
        .base<TrackedView>()
        .field("Panel", &LoadingProgressView::Panel)
        .field("Status", &LoadingProgressView::Status);
    registry.add<StatePanelView>("StatePanelView")
        .base<TrackedView>()
        .field("Header", &StatePanelView::Header)
        .field("ElementPrefabs", &StatePanelView::ElementPrefabs)
        .field("ElementParents", &StatePanelView::ElementParents);
    registry.add<PanelView>("PanelView")
        .base<BaseBehaviour>()
        .field("HideByLayer", &PanelView::HideByLayer)
        .field("BroadcastOnHide", &PanelView::BroadcastOnHide)
        .field("BroadcastOnShow", &PanelView::BroadcastOnShow);
    registry.add<PanelSortOrder>("PanelSortOrder")
        .base<BaseBehaviour>()
        .field("SortOrder", &PanelSortOrder::SortOrder);
    // Priority belongs to the types that name DialogBase as their base, here MessageDialog and
    // PopupDialog.
    registry.add<DialogBase>("DialogBase").base<BaseBehaviour>().field("Priority", &DialogBase::Priority);
    registry.add<MessageDialogButton>("MessageDialogButton").base<BaseBehaviour>();
    registry.add<MessageDialog>("MessageDialog").base<DialogBase>();
    // Goes straight to BaseBehaviour rather than DialogBase, so it has no part in the dialogs'
    // Priority.
    registry.add<PurchaseConfirmDialog>("PurchaseConfirmDialog").base<BaseBehaviour>();
    registry.add<ViewOpener>("ViewOpener")
        .base<BaseBehaviour>()
        .field("Mode", &ViewOpener::Mode)
        .field("ViewName", &ViewOpener::ViewName)
        .field("HideOthers", &ViewOpener::HideOthers)
        .field("OnlyIfInactive", &ViewOpener::OnlyIfInactive);
    // Base of the store, offer, achievement and equipment rows below. Their entries leave out
    // Button, Highlight, SelectionMarker and Clickable, which are described here.
    registry.add<ListItemView>("ListItemView")
        .base<BaseBehaviour>()
        .field("Button", &ListItemView::Button)
        .field("Highlight", &ListItemView::Highlight)
        .field("SelectionMarker", &ListItemView::SelectionMarker)
        .field("Clickable", &ListItemView::Clickable);
    // A separate branch from ListItemView, with no selection marker among its fields.
    // UIScrollListView accepts only node types derived from this class, so a row built on
    // ListItemView would not compile as a map node. Clickable is the flag that SelectByData tests
    // before it selects a node.
    registry.add<ListGroupItemView>("ListGroupItemView")
        .base<BaseBehaviour>()
        .field("Button", &ListGroupItemView::Button)
        .field("Highlight", &ListGroupItemView::Highlight)
        .field("Clickable", &ListGroupItemView::Clickable);
    registry.add<ListViewCell>("ListViewCell")
        .base<BaseBehaviour>()
        .field("FollowHoveredRect", &ListViewCell::FollowHoveredRect)
        .field("DragLayer", &ListViewCell::DragLayer);
    // Store tab templates carry their fill kind.
    registry.add<StoreItemView>("StoreItemView")
        .base<ListItemView>()
        .field("Kind", &StoreItemView::Kind)
        .field("Icon", &StoreItemView::Icon)
        .field("NameText", &StoreItemView::NameText)
        .field("PrimaryPriceText", &StoreItemView::PrimaryPriceText)
        .field("SecondaryPriceText", &StoreItemView::SecondaryPriceText)
        .field("DetailArea", &StoreItemView::DetailArea)
        .field("DetailText", &StoreItemView::DetailText)
        .field("CountText", &StoreItemView::CountText)
        .field("BuyPrimaryButton", &StoreItemView::BuyPrimaryButton)
        .field("BuySecondaryButton", &StoreItemView::BuySecondaryButton)
        .field("BuyFirstCurrencyButton", &StoreItemView::BuyFirstCurrencyButton);
    registry.add<EventOfferItemView>("EventOfferItemView")
        .base<ListItemView>()
        .field("FirstText", &EventOfferItemView::FirstText)
        .field("SecondText", &EventOfferItemView::SecondText)
        .field("CountdownText", &EventOfferItemView::CountdownText)
        .field("Icon", &EventOfferItemView::Icon);
    // Derives from ListItemView and not from StoreItemView, so its CountText is a member of its
    // own and has to be listed again.
    registry.add<StoreOfferItemView>("StoreOfferItemView")
        .base<ListItemView>()
        .field("CountText", &StoreOfferItemView::CountText)
        .field("PriceText", &StoreOfferItemView::PriceText)
        .field("BuyButton", &StoreOfferItemView::BuyButton);
    // No fields are listed because Source and Target are given at run time: LinkNodes sets them on
    // each link it creates.
    registry.add<NodeLinkView>("NodeLinkView").base<BaseBehaviour>();
    // Its Camera and SceneReference likewise come from LinkNodes, which copies them from the node
    // map, so they are not listed either.
    registry.add<NodeLinkLine>("NodeLinkLine").base<BaseBehaviour>();
    registry.add<NoticePanelBase>("NoticePanelBase")
        .base<BaseBehaviour>()
        .field("IconImage", &NoticePanelBase::IconImage)
        .field("AmountText", &NoticePanelBase::AmountText);
    registry.add<HomeFooterMenu>("HomeFooterMenu").base<BaseBehaviour>();
    registry.add<FooterTabAttachment>("FooterTabAttachment").base<BaseBehaviour>().field("Tab", &FooterTabAttachment::Tab);
    registry.add<GaugeBar>("GaugeBar")
        .base<BaseBehaviour>()
        .field("Fill", &GaugeBar::Fill)
        .field("TweenTime", &GaugeBar::TweenTime)
        .field("Instant", &GaugeBar::Instant);
    // This class is itself a platform::Text, not a behaviour that points to one, so its chain
    // bypasses BaseBehaviour. Its Instant flag is independent of the one in GaugeBar.
    registry.add<AnimatedNumberText>("AnimatedNumberText")
        .base<platform::Text>()
        .field("Instant", &AnimatedNumberText::Instant);
    registry.add<CallbackRelay>("CallbackRelay").base<BaseBehaviour>();
    registry.add<HomeHeaderView>("HomeHeaderView")
        .base<TrackedView>()
        .field("CountText", &HomeHeaderView::CountText)
        .field("NameText", &HomeHeaderView::NameText)
        .field("Portrait", &HomeHeaderView::Portrait);
    // CanvasGroup starts with a capital here and with a small letter in FadeToggleView; they are
    // two unrelated members, and each name follows its own class.
    registry.add<OnlineBattleView>("OnlineBattleView")
        .base<TrackedView>()
        .field("CanvasGroup", &OnlineBattleView::CanvasGroup);
    registry.add<AchievementsScreen>("AchievementsScreen")
        .base<ViewController>()
        .field("HeaderObject", &AchievementsScreen::HeaderObject)
        .field("ListPosition", &AchievementsScreen::ListPosition);
    registry.add<AchievementListItemView>("AchievementListItemView")
        .base<ListItemView>()
        .field("TitleText", &AchievementListItemView::TitleText)
        .field("DescriptionText", &AchievementListItemView::DescriptionText)
        .field("IconImage", &AchievementListItemView::IconImage)
        .field("RewardText", &AchievementListItemView::RewardText)
        .field("ClaimButton", &AchievementListItemView::ClaimButton);
    // Shares the ListItemView base with AchievementListItemView but does not extend it, so it has
    // one label and none of the reward or claim fields.
    registry.add<AchievementTypeLabelView>("AchievementTypeLabelView")
        .base<ListItemView>()
        .field("Label", &AchievementTypeLabelView::Label);
    registry.add<KeyValueRow>("KeyValueRow")
        .base<BaseBehaviour>()
        .field("KeyText", &KeyValueRow::KeyText)
        .field("ValueText", &KeyValueRow::ValueText);
    registry.add<SettingsSubPage>("SettingsSubPage").base<BaseBehaviour>();
    registry.add<PopupDialog>("PopupDialog")
        .base<DialogBase>()
        .field("CloseButton", &PopupDialog::CloseButton);
    // Sits on BaseBehaviour and is no dialog itself; its title and message are separate from
    // PopupDialog, whose own entry lists only the close button.
    registry.add<PopupTextView>("PopupTextView")
        .base<BaseBehaviour>()
        .field("Title", &PopupTextView::Title)
        .field("Message", &PopupTextView::Message);
    // The item row of the equipment lists: the use and buy buttons by object, the count's plus and minus.
    registry.add<EquipmentCardView>("EquipmentCardView")
        .base<ListItemView>()
        .field("NameLabel", &EquipmentCardView::NameLabel)
        .field("ValueLabel", &EquipmentCardView::ValueLabel)
        .field("PriceLabel", &EquipmentCardView::PriceLabel)
        .field("CountLabel", &EquipmentCardView::CountLabel)
        .field("HeldLabel", &EquipmentCardView::HeldLabel)
        .field("HeldObject", &EquipmentCardView::HeldObject)
        .field("Picture", &EquipmentCardView::Picture)
        .field("ActionButtonObject", &EquipmentCardView::ActionButtonObject)
        .field("SecondButtonObject", &EquipmentCardView::SecondButtonObject)
        .field("PlusButton", &EquipmentCardView::PlusButton)
        .field("MinusButton", &EquipmentCardView::MinusButton);
    // Runs last, when the entries above have already been added to the same registry.
    RegisterDebugUiTypes(registry);
}
