/*
 * Drives a panel that follows the auto-play controller of the match's second entry. Refresh pulls
 * the match and that unit's controller each frame and passes changes to SetMatch and
 * SetController, so texts and lists are rebuilt only when a pointer differs. Selections travel the
 * other way: the clip list and the detail item call back into SelectClip and SelectSample through
 * handlers that WireSelections installs once. Most widget references are tested before use, so a
 * panel with parts left unassigned still works.
 */
#include "game/battle/fighter_auto_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/battle/game_manager.h"
#include "game/data/battle_player_entry.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/list_item_view.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"

namespace {

// The list base's content parent as a member of the registered list type.
template <class List>
using ContentMember = platform::Ref<platform::Transform> List::*;

}  // namespace

void FighterAutoView::RegisterTypes(platform::TypeRegistry& registry) {
    // FighterAutoView is registered last, so finding it means the item and list types below were
    // registered too, and a repeated call adds nothing twice.
    if (registry.find<FighterAutoView>()) return;
    // CardViewBase has its own check because it may already be registered apart from this panel.
    if (!registry.find<CardViewBase>())
        registry.add<CardViewBase>("CardViewBase")
            .base<ListItemView>()
            .field("Picture", &CardViewBase::Picture);
    registry.add<AutoSampleBarItemView>("AutoSampleBarItemView")
        .base<BaseBehaviour>()
        .field("Bar", &AutoSampleBarItemView::Bar)
        .field("Rect", &AutoSampleBarItemView::Rect)
        .field("Button", &AutoSampleBarItemView::Button)
        .field("NoCardColor", &AutoSampleBarItemView::NoCardColor)
        .field("CardColor", &AutoSampleBarItemView::CardColor);
    registry.add<AutoSampleItemView>("AutoSampleItemView")
        .base<BaseBehaviour>()
        .field("ActionText", &AutoSampleItemView::ActionText)
        .field("StartText", &AutoSampleItemView::StartText)
        .field("EndText", &AutoSampleItemView::EndText);
    registry.add<AutoClipItemView>("AutoClipItemView")
        .base<ListItemView>()
        .field("IndexText", &AutoClipItemView::IndexText)
        .field("Gauge", &AutoClipItemView::Gauge)
        .field("BarTemplate", &AutoClipItemView::BarTemplate)
        .field("BarParent", &AutoClipItemView::BarParent);
    // C++ types a pointer to an inherited member by the class that declares it, here
    // UIListViewBase. The casts turn it into a member of the list type being registered.
    registry.add<AutoClipListView>("AutoClipListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember<AutoClipListView>>(&UIListViewBase::ContentParent))
        .field("ExclusiveSelection",
               static_cast<bool AutoClipListView::*>(&UIListViewBase::ExclusiveSelection));
    registry.add<AutoCardListView>("AutoCardListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember<AutoCardListView>>(&UIListViewBase::ContentParent));
    registry.add<FighterAutoView>("FighterAutoView")
        .base<BaseBehaviour>()
        .field("ClipList", &FighterAutoView::ClipList)
        .field("ClipDetail", &FighterAutoView::ClipDetail)
        .field("CurrentClip", &FighterAutoView::CurrentClip)
        .field("SampleDetail", &FighterAutoView::SampleDetail)
        .field("FighterIdText", &FighterAutoView::FighterIdText)
        .field("ClipCountText", &FighterAutoView::ClipCountText)
        .field("CardList", &FighterAutoView::CardList)
        .field("ClipItemTemplate", &FighterAutoView::ClipItemTemplate)
        .field("CardItemTemplate", &FighterAutoView::CardItemTemplate)
        .field("IdlePanel", &FighterAutoView::IdlePanel)
        .field("ControllerPanel", &FighterAutoView::ControllerPanel);
}

void FighterAutoView::WireSelections() {
    if (wired_) return;
    // Set before the hooks are installed, so widgets assigned after the first call get neither a
    // template nor a handler from here.
    wired_ = true;
    if (ClipList && ClipItemTemplate && !ClipList->Template()) ClipList->SetTemplate(ClipItemTemplate);
    if (CardList && CardItemTemplate && !CardList->Template()) CardList->SetTemplate(CardItemTemplate);
    // The handlers hold a Ref instead of a bare this and test it on each call, since the list and
    // the detail item keep them beyond this function.
    const platform::Ref<FighterAutoView> self(this);
    if (ClipList)
        ClipList->OnItem = [self](AutoClipItemView* item) {
            if (self && item) self->SelectClip(item->get_Clip());
        };
    if (ClipDetail)
        ClipDetail->SampleSelected = [self](const AutoSample* sample) {
            if (self) self->SelectSample(sample);
        };
}

void FighterAutoView::SetController(std::shared_ptr<FighterAutoController> controller) {
    controller_ = std::move(controller);
    RefreshTexts();
}

// Wiring comes before Show so that the clip list has its template and its selection handler when
// it receives the controller. Without a controller the texts are emptied and the selection is
// cleared, which also empties the card list and the details.
void FighterAutoView::RefreshTexts() {
    if (FighterIdText)
        FighterIdText->setText(controller_ ? std::to_string(controller_->get_FighterId()) : "");
    if (ClipCountText) ClipCountText->setText(controller_ ? std::to_string(controller_->Clips.size()) : "");
    WireSelections();
    if (ClipList) ClipList->Show(controller_);
    if (!controller_) SelectClip(nullptr);
}

void FighterAutoView::SetMatch(std::shared_ptr<BattlePlayerControllers> match) {
    // A null match is a valid value, so matchSet_ tells "never set" from "set to none". Without
    // it, a first call with null would equal the initial match_ and leave the panels unswitched.
    if (matchSet_ && match == match_) return;
    matchSet_ = true;
    match_ = std::move(match);
    ShowIdlePanel(!match_ || match_->get_MatchMode() == kViewerMode);
}

void FighterAutoView::ShowIdlePanel(bool idle) {
    if (IdlePanel) IdlePanel->SetActive(idle);
    if (ControllerPanel) ControllerPanel->SetActive(!idle);
}

void FighterAutoView::HideAll() {
    if (IdlePanel) IdlePanel->SetActive(false);
    if (ControllerPanel) ControllerPanel->SetActive(false);
}

void FighterAutoView::Refresh() {
    GameManager* const manager = GameManager::get_Instance();
    if (!manager) return;
    Refresh(manager->get_PlayerControllers());
}

void FighterAutoView::Refresh(const std::shared_ptr<BattlePlayerControllers>& match) {
    // The match is handed over before the checks below, so the panels also switch for a match that
    // is null or not yet running.
    if (!matchSet_ || match != match_) SetMatch(match);
    // Entry 1 is the opponent, so at least two entries are needed. On an early return the panel
    // keeps showing the last controller.
    if (!match || !match->get_IsRunning() || match->Entries.size() < 2 || !match->Entries[1]) return;
    const std::shared_ptr<OwnedUnitModel>& unit = match->Entries[1]->get_Unit();
    if (!unit) return;
    const std::shared_ptr<FighterAutoController> controller = unit->GetAutoController();
    // Identity is compared, not content: clips added to the same controller do not refresh the
    // count text or the list from here.
    if (controller != controller_) {
        SetController(controller);
        if (controller_) ShowIdlePanel(false);
    }
    if (!controller_ || !controller_->IsReplaying() || !CurrentClip) return;
    const std::shared_ptr<AutoClip>& current = controller_->get_CurrentClip();
    if (CurrentClip->get_Clip() != current) {
        const auto& clips = controller_->Clips;
        const auto found = std::find(clips.begin(), clips.end(), current);
        // The item gets the clip's zero-based position, so the third clip in Clips gives 2. A
        // replayed clip that is not in the list, or no clip at all, gives -1.
        CurrentClip->SetClip(current, found == clips.end() ? -1 : static_cast<int>(found - clips.begin()));
    }
    // Progress is set on each replaying frame, even when the clip is unchanged, and is held within
    // 0 to 1.
    CurrentClip->SetProgress(std::clamp(controller_->ReplayProgress(), 0.0f, 1.0f));
}

void FighterAutoView::SelectClip(std::shared_ptr<const AutoClip> clip) {
    WireSelections();
    if (CardList) {
        UIListViewBase::DataList cards;
        // The cards are copied out before clip is moved into the detail item below; after that
        // move the pointer is empty.
        if (clip) cards.assign(clip->Cards.begin(), clip->Cards.end());
        CardList->SetItems(cards, nullptr, 0, true);
    }
    if (ClipDetail) ClipDetail->SetClip(std::move(clip), -1);
    // A sample chosen earlier belongs to the previous selection, so its detail is emptied whenever
    // a clip is chosen.
    if (SampleDetail) SampleDetail->SetSample(nullptr);
}

void FighterAutoView::SelectSample(const AutoSample* sample) {
    if (SampleDetail) SampleDetail->SetSample(sample);
}
