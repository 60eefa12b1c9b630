/*
 * Describes the live-event components to the type registry: for each class its registered name,
 * its base and the members that can be reached by name. One call to RegisterLiveEventTypes does
 * the whole set, first making sure that two types with their own registration functions are
 * present, then adding the classes in an order that puts OpponentPanelBase ahead of the panel
 * derived from it. Members inherited from a C++ base that is not the registered base are listed by
 * hand on the derived type, with their member pointers converted to that type.
 */
#include "game/screens/live_events/live_event_types.h"

#include "game/screens/live_events/live_event_fight_item.h"
#include "game/screens/live_events/live_event_list_item.h"
#include "game/screens/live_events/live_event_list_view.h"
#include "game/screens/live_events/live_event_match_setup_screen.h"
#include "game/screens/live_events/live_event_panel.h"
#include "game/screens/live_events/live_event_screen.h"
#include "game/screens/live_events/live_event_team_picker.h"
#include "game/screens/live_events/opponent_panel_base.h"
#include "game/screens/live_events/result_follow_up_panel.h"
#include "game/screens/match_setup_screen_base.h"
#include "game/battle_fx/rewards/result_reward_view.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace {

// The picker's base fields, read as the live-event picker's own: the base panel has no document type.
template <class V>
V LiveEventTeamPicker::*PickerMember(V UnitPickerPanel::*member) {
    // C++ converts a pointer to a base's member into a pointer to a derived class's member
    // implicitly, so the return does the whole job. Template deduction takes V from the argument,
    // which keeps the calls below free of field types.
    return member;
}

}  // namespace

// Can be called again without effect, since the first check ends a repeated call before anything
// is added.
void RegisterLiveEventTypes(platform::TypeRegistry& registry) {
    // LiveEventPanel stands for the whole set: once it is found, none of the types below is added
    // a second time. A new type added to this function is covered by the same check.
    if (registry.find<LiveEventPanel>()) return;
    // These two are checked one by one because each has its own RegisterType and may already be
    // present when the live-event set is not. MatchSetupScreenBase has to come first, as
    // LiveEventMatchSetupScreen names it as its base below.
    if (!registry.find<MatchSetupScreenBase>()) MatchSetupScreenBase::RegisterType(registry);
    if (!registry.find<ResultRewardView>()) ResultRewardView::RegisterType(registry);
    // The string is what the registry receives as the member's name, so renaming a C++ member does
    // not change it, while changing the string does.
    registry.add<LiveEventListItem>("LiveEventListItem")
        .base<ListItemView>()
        .field("EventImage", &LiveEventListItem::EventImage)
        .field("EventName", &LiveEventListItem::EventName)
        .field("FeaturedFighterName", &LiveEventListItem::FeaturedFighterName)
        .field("TimeLeft", &LiveEventListItem::TimeLeft);
    registry.add<LiveEventListView>("LiveEventListView")
        .base<BaseBehaviour>()
        .field("Pages", &LiveEventListView::Pages);
    // Registered without fields: the opponents, display name and reward of the base are filled in
    // at run time and are not reachable by name. The entry exists so that LiveEventPanel can name
    // it as its base.
    registry.add<OpponentPanelBase>("OpponentPanelBase").base<ListItemView>();
    registry.add<LiveEventPanel>("LiveEventPanel")
        .base<OpponentPanelBase>()
        .field("EventName", &LiveEventPanel::EventName)
        .field("OpponentView", &LiveEventPanel::OpponentView)
        .field("EventImage", &LiveEventPanel::EventImage)
        .field("TimeLeft", &LiveEventPanel::TimeLeft)
        .field("InfoText", &LiveEventPanel::InfoText)
        .field("InfoNumber", &LiveEventPanel::InfoNumber)
        .field("UpcomingRewardIcon", &LiveEventPanel::UpcomingRewardIcon)
        .field("UpcomingRewardName", &LiveEventPanel::UpcomingRewardName)
        .field("CurrentRewardIcon", &LiveEventPanel::CurrentRewardIcon)
        .field("CurrentRewardName", &LiveEventPanel::CurrentRewardName);
    registry.add<LiveEventFightItem>("LiveEventFightItem")
        .base<UnitDetailView>()
        .field("RoundTimeLabel", &LiveEventFightItem::RoundTimeLabel);
    registry.add<LiveEventMatchSetupScreen>("LiveEventMatchSetupScreen")
        .base<MatchSetupScreenBase>()
        .field("EventImage", &LiveEventMatchSetupScreen::EventImage)
        .field("RosterList", &LiveEventMatchSetupScreen::RosterList)
        .field("SupportList", &LiveEventMatchSetupScreen::SupportList)
        .field("FightPanelA", &LiveEventMatchSetupScreen::FightPanelA)
        .field("FightPanelB", &LiveEventMatchSetupScreen::FightPanelB)
        .field("BackButton", &LiveEventMatchSetupScreen::BackButton)
        .field("SupportsButton", &LiveEventMatchSetupScreen::SupportsButton)
        .field("SupportsEnabled", &LiveEventMatchSetupScreen::SupportsEnabled)
        .field("SlotView", &LiveEventMatchSetupScreen::SlotView);
    // The registered base is ViewController, which leaves out UnitPickerPanel in between. Its
    // fields therefore pass through PickerMember and appear here as the picker's own, and a field
    // added to UnitPickerPanel stays unknown to the registry until it gets a line here as well.
    registry.add<LiveEventTeamPicker>("LiveEventTeamPicker")
        .base<ViewController>()
        .field("TeamList", PickerMember(&UnitPickerPanel::TeamList))
        .field("OwnedList", PickerMember(&UnitPickerPanel::OwnedList))
        .field("BorrowList", PickerMember(&UnitPickerPanel::BorrowList))
        .field("BorrowTabButton", PickerMember(&UnitPickerPanel::BorrowTabButton))
        .field("OwnTabButton", PickerMember(&UnitPickerPanel::OwnTabButton))
        .field("SelectionRoot", PickerMember(&UnitPickerPanel::SelectionRoot))
        .field("TeamRoot", PickerMember(&UnitPickerPanel::TeamRoot))
        .field("AllowBorrowing", PickerMember(&UnitPickerPanel::AllowBorrowing))
        .field("SelectionPanel", PickerMember(&UnitPickerPanel::SelectionPanel))
        .field("TeamPanel", PickerMember(&UnitPickerPanel::TeamPanel))
        .field("ConfirmButton", &LiveEventTeamPicker::ConfirmButton)
        .field("BackButton", &LiveEventTeamPicker::BackButton)
        .field("OpponentView", &LiveEventTeamPicker::OpponentView)
        .field("EventName", &LiveEventTeamPicker::EventName)
        .field("PickedOnA", &LiveEventTeamPicker::PickedOnA)
        .field("PickedOff", &LiveEventTeamPicker::PickedOff)
        .field("PickedOnB", &LiveEventTeamPicker::PickedOnB)
        .field("PickedOnC", &LiveEventTeamPicker::PickedOnC)
        .field("ProgressGauge", &LiveEventTeamPicker::ProgressGauge)
        .field("RewardIcon", &LiveEventTeamPicker::RewardIcon)
        .field("RewardName", &LiveEventTeamPicker::RewardName);
    using ContentMember = platform::Ref<platform::Transform> LiveEventScreen::*;
    // ContentParent is declared in UIListViewBase, which is not the registered base, so the cast
    // turns its pointer into one to a LiveEventScreen member. The item template goes through
    // Template and SetTemplate instead of a member pointer, which makes it a property with a
    // reader and a writer.
    registry.add<LiveEventScreen>("LiveEventScreen")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember>(&UIListViewBase::ContentParent))
        .property<platform::Ref<LiveEventPanel>>(
            "ItemTemplate", [](const LiveEventScreen& screen) { return screen.Template(); },
            [](LiveEventScreen& screen, const platform::Ref<LiveEventPanel>& panel) { screen.SetTemplate(panel); })
        .field("SelectTeamButton", &LiveEventScreen::SelectTeamButton)
        .field("ReopenSetupButton", &LiveEventScreen::ReopenSetupButton)
        .field("ContinueButton", &LiveEventScreen::ContinueButton)
        .field("ListObject", &LiveEventScreen::ListObject)
        .field("SetupScreen", &LiveEventScreen::SetupScreen)
        .field("FollowUpPanel", &LiveEventScreen::FollowUpPanel)
        .field("DetailPanel", &LiveEventScreen::DetailPanel)
        .field("ResultView", &LiveEventScreen::ResultView);
    // Complete is registered as a method so that it can be reached by name, next to the two C++
    // paths that call it: the close button and the reward dialog.
    registry.add<ResultFollowUpPanel>("ResultFollowUpPanel")
        .base<BaseBehaviour>()
        .field("CloseButton", &ResultFollowUpPanel::CloseButton)
        .method("Complete", &ResultFollowUpPanel::Complete);
}
