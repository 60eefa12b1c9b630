#pragma once
// The fight set-up of a live event: one fighter, the player's own or a friend's borrowed one (a
// support), saved as the event team and submitted before the fight; the live-event battle parameters
// (stage, round time, the opponent's CPU settings and auto-play preset) and the fight rows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/friend_entry.h"
#include "game/data/live_event_model.h"
#include "game/screens/match_setup_screen_base.h"
#include "game/ui/animated_panel.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

class LiveEventPanel;
class ServerApiFacade;

class LiveEventMatchSetupScreen : public MatchSetupScreenBase {
public:
    using Members = UnitListView::Members;
    using ErrorCallback = std::function<void(const std::string&)>;

    platform::Ref<platform::Image> EventImage;
    platform::Ref<UnitListView> RosterList;
    platform::Ref<UnitListView> SupportList;
    platform::Ref<AnimatedPanel> FightPanelA;
    platform::Ref<AnimatedPanel> FightPanelB;
    platform::Ref<platform::Button> BackButton;
    platform::Ref<platform::Button> SupportsButton;
    bool SupportsEnabled = false;
    // The view of the fighter chosen for the team.
    platform::Ref<UnitDetailView> SlotView;

    const platform::Ref<LiveEventPanel>& get_EventPanel() const { return eventPanel_; }
    void set_EventPanel(platform::Ref<LiveEventPanel> panel) { eventPanel_ = std::move(panel); }
    int get_OpenOption() const { return openOption_; }
    void set_OpenOption(int option) { openOption_ = option; }
    const Members& get_Team() const { return team_; }
    void set_Team(Members team) { team_ = std::move(team); }
    const Members& get_Opponents() const { return opponents_; }
    void set_Opponents(Members opponents) { opponents_ = std::move(opponents); }
    const std::string& get_BorrowedOwnerId() const { return borrowedOwnerId_; }
    const FriendEntry::List& get_SupportCandidates() const { return supportCandidates_; }
    // The fighter in the slot (the slot view's when there is one).
    const std::shared_ptr<OwnedUnitModel>& get_SlotUnit() const { return slotUnit_; }

    void Open(const platform::Ref<LiveEventPanel>& panel, const Members* team);
    void OnOpen(int option) override;
    void Show();
    void OnShown();
    void BuildMatchSetup(const std::function<void()>& onDone, const ErrorCallback& onError) override;
    void OnControllersBuilt() override;
    void SetFightItems(const UnitListView::ItemViews& views);
    void OnUnitSelected(UnitListView::Entry& entry) override;
    void OnRosterItemChosen(UnitListView::Entry& entry);
    void OnSupportChosen(UnitListView::Entry& entry);
    void ShowRoster();
    void ShowSupports();
    void SaveTeamAndSubmit(const std::shared_ptr<OwnedUnitModel>& unit);
    void RebuildRoster();
    void RebuildSupports();
    void ShowDetails(const Members& opponents);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<LiveEventModel> Event() const;
    void SetSlot(const std::shared_ptr<OwnedUnitModel>& unit);
    void TakeTeam(const std::shared_ptr<OwnedUnitModel>& unit);
    void AddCandidates(const FriendEntry::List& entries);
    static void PlayPanel(const platform::Ref<AnimatedPanel>& panel, bool in);

    platform::Ref<LiveEventPanel> eventPanel_;
    int openOption_ = 0;
    Members team_;
    Members opponents_;
    std::string borrowedOwnerId_;
    FriendEntry::List supportCandidates_;
    std::shared_ptr<OwnedUnitModel> slotUnit_;
    platform::Button::ListenerId backListener_{};
    platform::Button::ListenerId supportsListener_{};
};
