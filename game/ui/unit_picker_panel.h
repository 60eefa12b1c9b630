#pragma once
// The base of the panels on which the player puts a team together before a mode's fights: the team as
// slots, two candidate lists (own fighters and fighters borrowed from other players) opened by a slot
// tap, the owner of the borrowed fighter in the team, the team's power, and the finished team handed to
// a callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/friend_entry.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/animated_panel.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class ServerApiFacade;

struct UnitPickerRequest {
    // The fighters offered besides the player's own; none without a second source.
    std::shared_ptr<UnitListView::Members> Source;
};

class UnitPickerPanel : public ViewController {
public:
    using Members = UnitListView::Members;
    using ConfirmCallback = std::function<void(const Members&)>;

    static constexpr const char* kNoOwner = OwnedUnitModel::kNoOwner;
    static constexpr const char* kNoCandidatesTitle = "No fighters";
    static constexpr const char* kNoCandidatesMessage = "There is no fighter to put in this slot.";
    static constexpr const char* kLinkedTitle = "Fighter in use";
    static constexpr const char* kLinkedMessage = "This fighter is placed elsewhere and cannot join.";
    static constexpr const char* kOkLabel = "OK";

    platform::Ref<UnitListView> TeamList;
    platform::Ref<UnitListView> OwnedList;
    platform::Ref<UnitListView> BorrowList;
    platform::Ref<platform::Button> BorrowTabButton;
    platform::Ref<platform::Button> OwnTabButton;
    // The team power gauge (an ITeamPowerTarget), may be unset.
    platform::Ref<platform::Component> TeamPower;
    platform::Ref<platform::GameObject> SelectionRoot;
    platform::Ref<platform::GameObject> TeamRoot;
    bool AllowBorrowing = false;
    platform::Ref<AnimatedPanel> SelectionPanel;
    platform::Ref<AnimatedPanel> TeamPanel;
    // The team slot tapped last (an index into TeamList's entries), -1 for none.
    int CurrentSlot = -1;
    std::string BorrowedOwnerId = kNoOwner;
    bool BorrowDisabled = false;
    FriendEntry::List Candidates;
    bool CandidatesLoaded = false;
    FriendEntry::List LockedOwners;
    ServerApiFacade* Facade = nullptr;

    UnitPickerPanel() = default;
    UnitPickerPanel(const UnitPickerPanel&) = delete;
    UnitPickerPanel& operator=(const UnitPickerPanel&) = delete;

    const ConfirmCallback& get_OnConfirmed() const { return onConfirmed_; }
    void set_OnConfirmed(ConfirmCallback callback) { onConfirmed_ = std::move(callback); }

    // The team's slots from the units (not changed), the borrow setting for this time.
    void Open(const Members& units, int count, bool borrowDisabled);
    // The story and live-event pickers' form: the request is kept.
    virtual void Open(const UnitPickerRequest& request, int a, int b) {
        (void)a;
        (void)b;
        request_ = request;
    }
    virtual void Confirm();
    void OpenTeamDialog();
    // A tap on a team slot: the list flips the entry's selection, then the candidate area opens for a
    // selected slot and closes for a deselected one.
    virtual void OnItemClicked(UnitListView::Entry& entry);
    virtual void CloseSelection();
    void FillOwnedList();
    void FillBorrowList();
    void HideTabButtons();
    void ShowOwnedList();
    void ShowBorrowList();
    void OnOwnedUnitPicked(UnitListView::Entry& entry);
    void OnBorrowUnitPicked(UnitListView::Entry& entry);
    void LoadBorrowCandidates();
    // Closes the secondary panel.
    virtual void CloseSecondary(platform::GameObject& panel) { panel.SetActive(false); }

protected:
    void Start() override;
    void OnDestroy() override;

    UnitPickerRequest request_;

private:
    void OnTeamItem(UnitListView::Entry& entry) { OnItemClicked(entry); }
    // The team entry of CurrentSlot, none while no slot (or one out of range) is current.
    UnitListView::Entry* SlotEntry() const;
    std::shared_ptr<OwnedUnitModel> SlotUnit() const;
    void SetSlot(const std::shared_ptr<OwnedUnitModel>& unit);
    void RefreshPower();
    void AddCandidates(const FriendEntry::List& refreshed);

    ConfirmCallback onConfirmed_;
    platform::Button::ListenerId borrowListener_{};
    platform::Button::ListenerId ownListener_{};
    bool started_ = false;
};
