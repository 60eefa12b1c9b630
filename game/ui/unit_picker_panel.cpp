/*
 * Lets the player fill the slots of a team from their own fighters or from those of friends.
 * Choosing a team row stores its index in CurrentSlot and opens the selection; choosing a
 * candidate writes it into that slot, refreshes the power display and closes the selection again.
 * The candidate lists are filled apart from this, by LoadBorrowCandidates and Confirm. CurrentSlot
 * and BorrowedOwnerId carry the state between these steps, and Open resets both.
 */
#include "game/ui/unit_picker_panel.h"

#include <algorithm>

#include "game/backend/api_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/user_data_store.h"
#include "game/framework/debug_log.h"
#include "game/ui/system_dialog.h"
#include "game/ui/team_dialog.h"
#include "game/ui/team_power_target.h"

namespace {

void SetShown(const platform::Ref<platform::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void SetShown(const platform::Ref<UnitListView>& list, bool shown) {
    if (list) list->gameObject().SetActive(shown);
}

// Counts rows, not fighters: a list made up of empty rows still has items.
bool HasItems(const platform::Ref<UnitListView>& list) { return list && !list->Items.empty(); }

}  // namespace

void UnitPickerPanel::Start() {
    ViewController::Start();
    if (started_) return;  // Start may run twice
    started_ = true;
    if (TeamList) TeamList->ItemEvent.Add(Delegate<UnitListView::Entry&>(this, &UnitPickerPanel::OnTeamItem));
    if (OwnedList)
        OwnedList->ItemEvent.Add(Delegate<UnitListView::Entry&>(this, &UnitPickerPanel::OnOwnedUnitPicked));
    if (BorrowList)
        BorrowList->ItemEvent.Add(Delegate<UnitListView::Entry&>(this, &UnitPickerPanel::OnBorrowUnitPicked));
    const platform::Ref<UnitPickerPanel> self(this);
    if (BorrowTabButton) borrowListener_ = BorrowTabButton->AddListener([self] {
        if (self) self->ShowBorrowList();
    });
    if (OwnTabButton) ownListener_ = OwnTabButton->AddListener([self] {
        if (self) self->ShowOwnedList();
    });
    // A panel that is already set wins; otherwise it is looked up on its root object.
    if (SelectionRoot && !SelectionPanel) SelectionPanel = SelectionRoot->GetComponent<AnimatedPanel>();
    if (TeamRoot && !TeamPanel) TeamPanel = TeamRoot->GetComponent<AnimatedPanel>();
    HideTabButtons();
}

void UnitPickerPanel::OnDestroy() {
    ViewController::OnDestroy();
    // Nothing was hooked if Start never ran. The delegates below must name the same object and
    // methods as those added in Start.
    if (!started_) return;
    if (TeamList) TeamList->ItemEvent.Remove(Delegate<UnitListView::Entry&>(this, &UnitPickerPanel::OnTeamItem));
    if (OwnedList)
        OwnedList->ItemEvent.Remove(Delegate<UnitListView::Entry&>(this, &UnitPickerPanel::OnOwnedUnitPicked));
    if (BorrowList)
        BorrowList->ItemEvent.Remove(Delegate<UnitListView::Entry&>(this, &UnitPickerPanel::OnBorrowUnitPicked));
    if (BorrowTabButton) BorrowTabButton->RemoveListener(borrowListener_);
    if (OwnTabButton) OwnTabButton->RemoveListener(ownListener_);
}

void UnitPickerPanel::Open(const Members& units, int count, bool borrowDisabled) {
    if (ITeamPowerTarget* const power = dynamic_cast<ITeamPowerTarget*>(TeamPower.get()))
        power->SetFighters(units);
    BorrowDisabled = borrowDisabled;
    if (TeamList) {
        const platform::Ref<UnitPickerPanel> self(this);
        // The power display is refreshed again once the rows exist, because from then on it is
        // computed from the list's entries and no longer from the units passed in.
        TeamList->SetUnits(units, count, [self](const UnitListView::ItemViews&) {
            if (self) self->RefreshPower();
        }, UnitListView::kNoFilter);
    }
    BorrowedOwnerId = kNoOwner;
    // With no slot chosen SlotEntry gives null, so SetSlot changes nothing until a team row has
    // been chosen.
    CurrentSlot = -1;
    SetShown(BorrowTabButton, !BorrowDisabled && AllowBorrowing);
}

void UnitPickerPanel::CloseSelection() {
    if (!SelectionPanel) return;
    SelectionPanel->Play(true);
    if (SelectionRoot) SelectionRoot->SetActive(false);
}

void UnitPickerPanel::OnItemClicked(UnitListView::Entry& entry) {
    // A cell tap hands over a copy of the row that the list has selected already; a direct choice of
    // a row flips it here.
    const int tapped = TeamList ? TeamList->TappedRow() : UnitListView::kNoRow;
    // Flipping a tapped entry as well would turn its selection off, and the tap would close the
    // selection instead of opening it.
    if (tapped == UnitListView::kNoRow) entry.Selected = !entry.Selected;
    if (!HasItems(OwnedList) && AllowBorrowing && !HasItems(BorrowList)) {
        SystemDialog::Show(kNoCandidatesTitle, kNoCandidatesMessage, kOkLabel);
        return;
    }
    // Reached when a direct choice hits a row that was already selected: the second choice closes
    // what the first one opened.
    if (!entry.Selected) {
        CloseSelection();
        return;
    }
    if (HasItems(OwnedList))
        ShowOwnedList();
    else
        ShowBorrowList();
    // For a tap the entry is a copy that matches no row's address, so the tapped index stands. For
    // a direct choice the index starts at -1 and the loop finds the row by address, for example 2
    // for the third entry.
    CurrentSlot = tapped;
    if (TeamList)
        for (std::size_t i = 0; i < TeamList->Items.size(); ++i)
            if (&TeamList->Items[i] == &entry) CurrentSlot = static_cast<int>(i);
    if (SelectionPanel) {
        // The reverse of CloseSelection: the root is switched on before the panel plays, while
        // closing plays first and then switches it off.
        if (SelectionRoot) SelectionRoot->SetActive(true);
        SelectionPanel->Play(false);
    }
    if (TeamPanel) TeamPanel->Play(true);
}

// One list is visible at a time, and the button shown is the one that leads to the other list.
void UnitPickerPanel::ShowOwnedList() {
    SetShown(OwnedList, true);
    SetShown(BorrowList, false);
    SetShown(OwnTabButton, false);
    SetShown(BorrowTabButton, AllowBorrowing);
}

void UnitPickerPanel::ShowBorrowList() {
    if (!AllowBorrowing) {
        ShowOwnedList();
        return;
    }
    SetShown(OwnedList, false);
    SetShown(BorrowList, true);
    SetShown(OwnTabButton, true);
    SetShown(BorrowTabButton, false);
}

void UnitPickerPanel::HideTabButtons() {
    SetShown(OwnTabButton, false);
    SetShown(BorrowTabButton, false);
}

// The pointer goes into the team list's own vector, so it must not be kept across a SetUnits call,
// which rebuilds the entries. The upper bound covers a list that has become shorter than the
// stored slot.
UnitListView::Entry* UnitPickerPanel::SlotEntry() const {
    if (!TeamList || CurrentSlot < 0 || CurrentSlot >= static_cast<int>(TeamList->Items.size())) return nullptr;
    return &TeamList->Items[static_cast<std::size_t>(CurrentSlot)];
}

// Null means either that no slot is chosen or that the chosen slot is empty; use SlotEntry to tell
// them apart.
std::shared_ptr<OwnedUnitModel> UnitPickerPanel::SlotUnit() const {
    const UnitListView::Entry* const entry = SlotEntry();
    return entry ? entry->Unit : nullptr;
}

// Changes the entry and its cell in place. Going through SetUnits would sort the team by rarity
// again and could move the fighter away from CurrentSlot. A null fighter empties the slot.
void UnitPickerPanel::SetSlot(const std::shared_ptr<OwnedUnitModel>& unit) {
    UnitListView::Entry* const entry = SlotEntry();
    if (!entry) return;
    const std::size_t slot = static_cast<std::size_t>(CurrentSlot);
    entry->Unit = unit;
    if (slot < TeamList->Cells.size() && TeamList->Cells[slot]) TeamList->Cells[slot]->SetUnit(unit);
}

// TeamPower may be any component; one that does not implement ITeamPowerTarget is skipped. Empty
// slots are passed on as null.
void UnitPickerPanel::RefreshPower() {
    if (ITeamPowerTarget* const power = dynamic_cast<ITeamPowerTarget*>(TeamPower.get()))
        power->SetFighters(TeamList ? TeamList->GetSelectedItems() : Members{});
}

void UnitPickerPanel::OnOwnedUnitPicked(UnitListView::Entry& entry) {
    const std::shared_ptr<OwnedUnitModel> current = SlotUnit();
    if (current && current->get_OwnerId() != kNoOwner) BorrowedOwnerId = kNoOwner;
    // A linked fighter is refused with a message, and the selection stays open for another choice.
    if (entry.Unit && entry.Unit->get_IsLinked()) {
        SystemDialog::Show(kLinkedTitle, kLinkedMessage, kOkLabel);
        return;
    }
    SetSlot(entry.Unit);
    RefreshPower();
    CloseSelection();
}

void UnitPickerPanel::OnBorrowUnitPicked(UnitListView::Entry& entry) {
    if (!entry.Unit) return;
    const std::shared_ptr<OwnedUnitModel> current = SlotUnit();
    // Once a fighter is borrowed, a slot that holds one of the player's own fighters does not take
    // another borrowed one. A slot that holds a borrowed fighter does, since this swaps one for
    // the other.
    if (BorrowedOwnerId != kNoOwner && current && current->get_OwnerId() == kNoOwner) return;
    const std::string& owner = entry.Unit->get_OwnerId();
    // The owner is matched by id against the friends last reported as cooling down. Such a pick is
    // ignored without a message and the selection stays open.
    if (std::any_of(LockedOwners.begin(), LockedOwners.end(), [&owner](const auto& locked) {
            return locked && locked->get_Unit() && locked->get_Unit()->get_OwnerId() == owner;
        }))
        return;
    SetSlot(entry.Unit);
    BorrowedOwnerId = owner;
    RefreshPower();
    CloseSelection();
}

void UnitPickerPanel::FillOwnedList() {
    if (!OwnedList) return;
    // A separate list, so that removing team members below leaves the stored collection as it is.
    Members copy;
    if (const UserDataStore* data = ApiService::Instance().get_UserData())
        for (std::size_t i = 0; i < data->Units.get_Count(); ++i) copy.push_back(data->Units[i]);
    if (TeamList)
        for (const std::shared_ptr<OwnedUnitModel>& member : TeamList->GetSelectedItems()) {
            if (!member) continue;
            const int id = member->get_FighterId();
            // Compares ids, not objects: with owned ids 1, 2, 3 and a team member with id 2, the
            // list shows 1 and 3. Every owned fighter with that id is left out.
            std::erase_if(copy, [id](const auto& unit) { return unit && unit->get_FighterId() == id; });
        }
    OwnedList->SetUnits(copy, static_cast<int>(copy.size()), nullptr, UnitListView::kNoFilter);
}

void UnitPickerPanel::FillBorrowList() {
    // Does nothing until the friends have been received, so Confirm may call it at any time.
    if (!AllowBorrowing || BorrowDisabled || !CandidatesLoaded || !BorrowList) return;
    Members fighters;
    // A missing candidate or fighter becomes an empty row, which OnBorrowUnitPicked ignores.
    for (const std::shared_ptr<FriendEntry>& candidate : Candidates)
        fighters.push_back(candidate ? candidate->get_Unit() : nullptr);
    BorrowList->SetUnits(fighters, static_cast<int>(fighters.size()), nullptr, UnitListView::kNoFilter);
}

void UnitPickerPanel::AddCandidates(const FriendEntry::List& refreshed) {
    // An owner already listed is not listed again.
    for (const std::shared_ptr<FriendEntry>& entry : refreshed) {
        if (!entry) continue;
        const bool known = std::any_of(Candidates.begin(), Candidates.end(), [&entry](const auto& listed) {
            return listed && listed->get_PlayerId() == entry->get_PlayerId();
        });
        if (!known) Candidates.push_back(entry);
    }
    // Replaced, not merged: the latest answer alone decides whose fighters are locked, while
    // Candidates keeps growing. Friends who are cooling down are thus listed but cannot be picked.
    LockedOwners = refreshed;
}

// Without borrowing there is nothing to request, and the owned list is filled at once. Otherwise
// the two requests run one after the other, and the lists are filled here when the second answer
// arrives, since AddCandidates extends the result of the first. An error in either request is
// logged.
void UnitPickerPanel::LoadBorrowCandidates() {
    if (!AllowBorrowing) {
        FillOwnedList();
        CloseSelection();
        return;
    }
    Facade = ServerApiFacade::Instance();
    if (!Facade) {
        DebugLog::LogError("UnitPickerPanel: no request facade");
        return;
    }
    const platform::Ref<UnitPickerPanel> self(this);
    const auto logError = [](const std::string& error) { DebugLog::LogError(error); };
    Facade->GetFriends(
        [self, logError](const FriendEntry::List& entries) {
            // The panel may be gone by the time the answer arrives.
            if (!self || !self->Facade) return;
            self->Candidates = entries;
            self->CandidatesLoaded = true;
            self->Facade->GetCoolingDownFriends(
                [self](const FriendEntry::List& refreshed) {
                    if (!self) return;
                    self->AddCandidates(refreshed);
                    self->FillOwnedList();
                    self->FillBorrowList();
                    self->CloseSelection();
                },
                logError);
        },
        logError);
}

// The callback gets the team in row order, with null for empty slots, before any panel or list
// changes.
void UnitPickerPanel::Confirm() {
    if (onConfirmed_) onConfirmed_(TeamList ? TeamList->GetSelectedItems() : Members{});
    if (SelectionPanel) {
        SelectionPanel->Play(true);
        if (SelectionRoot) SelectionRoot->SetActive(false);
    }
    if (TeamPanel) TeamPanel->Play(false);
    FillBorrowList();
    // Refilled after the choice, so fighters now in the team leave the owned list and replaced
    // ones return to it.
    FillOwnedList();
    HideTabButtons();
}

void UnitPickerPanel::OpenTeamDialog() {
    const Members units = TeamList ? TeamList->GetSelectedItems() : Members{};
    if (std::none_of(units.begin(), units.end(), [](const auto& unit) { return unit != nullptr; })) return;
    const platform::Ref<UnitPickerPanel> self(this);
    ITeamDialog::Open(self, [self](ITeamDialog& dialog) {
        const Members current = self->TeamList ? self->TeamList->GetSelectedItems() : Members{};
        const UnitListView::Entry* const slot = self->SlotEntry();
        std::shared_ptr<OwnedUnitModel> leader = slot ? slot->Unit : nullptr;
        // With slot 2 chosen its fighter leads, or null if that slot is empty; only without a
        // chosen slot does the first row's fighter lead.
        if (!slot && !current.empty()) leader = current.front();
        dialog.Setup(leader, self->TeamList.get(), current);
    });
}
