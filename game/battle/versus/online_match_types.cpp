/*
 * Describes the online match components to the type registry, by name, base and settable fields,
 * and tells ProfileState where its fighters come from. Base types go in before the types derived
 * from them, starting with the shared UI and animation sets. The larger part of the pages and
 * widgets register themselves through their own RegisterType, called at the end.
 */
#include "game/battle/versus/online_match_types.h"

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/versus/deck_select_popup.h"
#include "game/battle/versus/deck_slot_view.h"
#include "game/battle/versus/unit_pick_list.h"
#include "game/battle/versus/online_fighter_page.h"
#include "game/battle/versus/online_invitation_page.h"
#include "game/battle/versus/online_leave_dialog.h"
#include "game/battle/versus/online_match_opener.h"
#include "game/battle/versus/online_match_panels.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/battle/versus/online_match_view.h"
#include "game/battle/versus/online_peer_list_item.h"
#include "game/battle/versus/online_peer_list_page.h"
#include "game/battle/versus/online_player_card.h"
#include "game/battle/versus/online_post_battle_dialog.h"
#include "game/battle/versus/online_start_page.h"
#include "game/battle/versus/online_versus_page.h"
#include "game/battle/versus/online_wait_page.h"
#include "game/battle/versus/popup_action_button.h"
#include "game/battle/versus/popup_message_box.h"
#include "game/data/profile_state.h"
#include "game/ui/deck_card_view.h"
#include "game/ui/dialog_base.h"
#include "game/ui/match_message_panel.h"
#include "game/ui/match_wait_dialog.h"
#include "game/ui/tracked_view.h"
#include "game/ui/ui_types.h"
#include "platform/anim/anim_types.h"
#include "platform/anim/animator.h"

// The fighter sources are set on every call, ahead of the check that ends a repeated one, and get
// the same values each time.
void RegisterOnlineMatchTypes(platform::TypeRegistry& registry) {
    // The profile's fighters: preset ones as the battle scene builds them, or the store's own.
    ProfileState::SetSources(&BattleSceneController::CreateUnitModel, []() -> ProfileState::FighterList* {
        UserDataStore* const data = ApiService::Instance().get_UserData();
        // Points at the store's own list, so the profile sees later changes to it; null while
        // there is no user data.
        return data ? &data->Units : nullptr;
    });
    if (registry.find<OnlineMatchPanels>()) return;
    // The bases: the view bases and the dialog base.
    if (!registry.find<DialogBase>()) RegisterUiTypes(registry);
    // Animator stands for the whole animation set: if it is found, the set is taken as registered.
    if (!registry.find<platform::Animator>()) platform::RegisterAnimTypes(registry);
    // PageOnEnter is the one screen member offered as a field; the match state, the unit, the deck
    // and the callbacks are left to code.
    registry.add<OnlineMatchScreen>("OnlineMatchScreen")
        .base<BaseBehaviour>()
        .field("PageOnEnter", &OnlineMatchScreen::PageOnEnter);
    // Must precede DeckSelectPopup and the peer list page, which name it as their base.
    registry.add<OnlineMatchPage>("OnlineMatchPage")
        .base<BaseBehaviour>()
        .field("OwnAnimator", &OnlineMatchPage::OwnAnimator);
    // PagePrefabs and PageParents are parallel lists: entry 2 of each belongs to page 2.
    // MessageBox, ActionButton and StatusText refer to types added further down, so here only a
    // base has to come first, not the type of a field.
    registry.add<OnlineMatchPanels>("OnlineMatchPanels")
        .base<TrackedView>()
        .field("PagePrefabs", &OnlineMatchPanels::PagePrefabs)
        .field("PageParents", &OnlineMatchPanels::PageParents)
        .field("Group", &OnlineMatchPanels::Group)
        .field("FadeInTime", &OnlineMatchPanels::FadeInTime)
        .field("FadeOutTime", &OnlineMatchPanels::FadeOutTime)
        .field("FadeEase", &OnlineMatchPanels::FadeEase)
        .field("MessageBox", &OnlineMatchPanels::MessageBox)
        .field("ActionButton", &OnlineMatchPanels::ActionButton)
        .field("StatusText", &OnlineMatchPanels::StatusText);
    // From here each type has its own check, so one that is already in the registry is kept and
    // not added twice.
    if (!registry.find<MatchMessagePanel>())
        registry.add<MatchMessagePanel>("MatchMessagePanel")
            .base<BaseBehaviour>()
            .field("Label", &MatchMessagePanel::Label)
            .field("Animator", &MatchMessagePanel::Animator);
    // Derives from DialogBase, which the UI types above have to supply.
    if (!registry.find<MatchWaitDialog>())
        registry.add<MatchWaitDialog>("MatchWaitDialog")
            .base<DialogBase>()
            .field("Label", &MatchWaitDialog::Label)
            .field("HiddenElement", &MatchWaitDialog::HiddenElement)
            .field("SpinnerPrefab", &MatchWaitDialog::SpinnerPrefab)
            .field("SpinnerParent", &MatchWaitDialog::SpinnerParent);
    // A page in spite of its name: it derives from OnlineMatchPage, so it can stand in the page
    // set's prefab list.
    if (!registry.find<DeckSelectPopup>())
        registry.add<DeckSelectPopup>("DeckSelectPopup")
            .base<OnlineMatchPage>()
            .field("Title", &DeckSelectPopup::Title)
            .field("SlotViews", &DeckSelectPopup::SlotViews)
            .field("CardParent", &DeckSelectPopup::CardParent)
            .field("CardViewPrefab", &DeckSelectPopup::CardViewPrefab)
            .field("ManyDecksIndicator", &DeckSelectPopup::ManyDecksIndicator)
            .field("ToggleTarget", &DeckSelectPopup::ToggleTarget)
            .field("FirstAlternate", &DeckSelectPopup::FirstAlternate)
            .field("SecondAlternate", &DeckSelectPopup::SecondAlternate);
    if (!registry.find<DeckSlotView>())
        registry.add<DeckSlotView>("DeckSlotView")
            .base<BaseBehaviour>()
            .field("Label", &DeckSlotView::Label)
            .field("Highlight", &DeckSlotView::Highlight)
            .field("ClickButton", &DeckSlotView::ClickButton);
    DeckCardView::RegisterType(registry);
    // Has no fields to set, but needs an entry to be found by name.
    if (!registry.find<UnitPickList>())
        registry.add<UnitPickList>("UnitPickList").base<BaseBehaviour>();
    PopupMessageBox::RegisterType(registry);
    PopupActionButton::RegisterType(registry);
    OnlineStartPage::RegisterType(registry);
    // The page's ItemPrefab refers to the row type, which is registered right after it.
    OnlinePeerListPage::RegisterType(registry);
    OnlinePeerListItem::RegisterType(registry);
    OnlineWaitPage::RegisterType(registry);
    OnlineFighterPage::RegisterType(registry);
    OnlineVersusPage::RegisterType(registry);
    OnlinePlayerCard::RegisterType(registry);
    OnlineInvitationPage::RegisterType(registry);
    OnlinePostBattleDialog::RegisterType(registry);
    OnlineLeaveDialog::RegisterType(registry);
    OnlineMatchOpener::RegisterType(registry);
    // Also adds AnimatedTrackedView when it is missing, so that base needs no line here.
    OnlineMatchView::RegisterType(registry);
}
