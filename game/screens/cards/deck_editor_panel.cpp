/*
 * Connects the editor's views to the shared model and to each other. Setup subscribes the panel to
 * the model's mode and fighter events and hands callbacks to the card lists, the detail and the
 * card actions; from then on a mode change plays a state group, and a card tap fills the detail
 * and binds the actions to that card. Most views are optional and skipped when unset.
 */
#include "game/screens/cards/deck_editor_panel.h"

#include "game/data/card_deck.h"
#include "game/framework/debug_log.h"
#include "game/screens/cards/card_actions.h"
#include "game/screens/cards/card_item_view.h"
#include "game/screens/cards/card_list_view.h"
#include "game/screens/cards/deck_cards_panel.h"
#include "game/screens/cards/deck_editor_controller.h"
#include "game/screens/cards/deck_editor_model.h"
#include "game/screens/cards/deck_editor_names.h"
#include "game/screens/cards/owned_card_detail_panel.h"
#include "game/ui/animated_panel.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/cards/deck_selector.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"

void DeckEditorPanel::Awake() {
    // No immediate-mode GUI on this panel.
    setUseGUILayout(false);
}

void DeckEditorPanel::Play(const platform::Ref<AnimatedPanelGroup>& group) {
    if (group) group->PlayAll(false, nullptr);
}

void DeckEditorPanel::Setup(std::shared_ptr<DeckEditorModel> model) {
    // The old model is let go before the field is overwritten, so a second Setup neither leaves
    // this panel listening to the old model nor subscribes it twice to the same one.
    if (Model) {
        Model->ModeChanged.Remove({this, &DeckEditorPanel::ShowState});
        Model->UnitChanged.Remove({this, &DeckEditorPanel::ShowFighter});
    }
    Model = std::move(model);
    if (!Model) return;
    Model->ModeChanged.Add({this, &DeckEditorPanel::ShowState});
    Model->UnitChanged.Add({this, &DeckEditorPanel::ShowFighter});
    DebugLog::Log(platform::Format(DeckEditorNames::kSetupLogFormat, {Model->ToString()}));
    ShowOverview();
    // The callbacks are kept by other objects, so they hold a Ref to the panel and test it on each
    // call instead of using a bare this.
    const platform::Ref<DeckEditorPanel> self(this);
    if (CardActions) CardActions->Setup([self](const std::shared_ptr<CardDeck>& deck) {
        if (self) self->SelectDeckAndRefresh(deck);
    });
    if (Cards) Cards->set_CardClicked([self](CardItemView* item, CardListView& list, int listIndex) {
        if (self) self->OnCardClicked(item, list, listIndex);
    });
    if (!CardDetail) return;
    CardDetail->SubscribeWallet();
    CardDetail->CloseRequested = [self] {
        if (self) self->ShowOverview();
    };
    // The Ref is copied as it stands now: the three detail callbacks keep using these card actions
    // even if the field is assigned later.
    const platform::Ref<::CardActions> actions = CardActions;
    CardDetail->CraftRequested = [actions] {
        if (actions) actions->Craft();
    };
    CardDetail->OwnedCardRequested = [actions] {
        if (actions) actions->OnOwnedCardRequested();
    };
    CardDetail->RemoveRequested = [actions] {
        if (actions) actions->Remove();
    };
}

void DeckEditorPanel::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // The model is shared and can outlive this panel, so its delegates must not keep pointing
    // here.
    if (!Model) return;
    Model->ModeChanged.Remove({this, &DeckEditorPanel::ShowState});
    Model->UnitChanged.Remove({this, &DeckEditorPanel::ShowFighter});
}

void DeckEditorPanel::ShowState(int mode) {
    switch (mode) {
        case DeckEditorModel::kCollectionCardMode: Play(CollectionCardGroup); break;
        case DeckEditorModel::kDeckCardMode: Play(DeckCardGroup); break;
        case DeckEditorModel::kCraftableCardMode: Play(CraftableCardGroup); break;
        case DeckEditorModel::kOverviewMode: Play(OverviewGroup); break;
        default: break;
    }
}

bool DeckEditorPanel::ReturnToOverview() {
    if (!Model || Model->get_Mode() == DeckEditorModel::kOverviewMode) return false;
    // No group is played here directly: SetMode raises ModeChanged, and ShowState answers it by
    // playing the overview group.
    Model->SetMode(DeckEditorModel::kOverviewMode);
    return true;
}

void DeckEditorPanel::OnCardClicked(CardItemView* item, CardListView& list, int listIndex) {
    if (CardDetail) {
        // Rebuilt on each tap from the tapped list. Items without a card are left out, so of ten
        // items with eight cards the detail steps through eight.
        CardDetail->NavigationList.clear();
        for (const platform::Ref<CardItemView>& entry : list.Items()) {
            if (CardItemView::GetCard(*entry)) CardDetail->NavigationList.push_back(entry);
        }
        if (item) CardDetail->ShowCard(*item);
    }
    if (CardActions) {
        // The actions get the fighter that holds the selected deck, which need not be the model's
        // Unit; it is null without a model, a deck or player data.
        CardActions->Bind(platform::Ref<CardListView>(&list), platform::Ref<CardItemView>(item),
                          Model ? Model->GetSelectedDeckOwner() : nullptr);
    }
    // The list index has its own constants, apart from the editor modes, so it is mapped to a
    // group here and not passed to ShowState.
    switch (listIndex) {
        case DeckCardsPanel::kCollectionIndex: Play(CollectionCardGroup); break;
        case DeckCardsPanel::kDeckIndex: Play(DeckCardGroup); break;
        case DeckCardsPanel::kCraftableIndex: Play(CraftableCardGroup); break;
        default: break;
    }
}

void DeckEditorPanel::ShowFighter(const std::shared_ptr<OwnedUnitModel>& unit) {
    if (CardDetail) CardDetail->ShowFighter(unit);
}

void DeckEditorPanel::ShowDeck(const std::shared_ptr<CardDeck>& deck) {
    if (!Model) return;
    // The mode goes back to the overview even without a deck; in that case the name field and the
    // lists keep what they showed.
    Model->SetMode(DeckEditorModel::kOverviewMode);
    if (!deck) return;
    if (DeckNameField) DeckNameField->setText(deck->get_Name());
    if (Cards) Cards->Refresh(Model->UserData, Model->SelectedDeck.get_Value(), false);
}

void DeckEditorPanel::RefreshSelector() {
    if (Selector && Model) Selector->SetUnit(Model->Unit);
}

void DeckEditorPanel::ShowOverview() {
    Play(OverviewGroup);
}

void DeckEditorPanel::SelectDeckAndRefresh(const std::shared_ptr<CardDeck>& deck) {
    if (!Model) return;
    // The value's listeners are notified even when the same deck is set again, and the lists are
    // refreshed after that.
    Model->SelectedDeck.set_Value(deck);
    if (Cards) Cards->Refresh(Model->UserData, Model->SelectedDeck.get_Value(), true);
}

void DeckEditorPanel::SetSection(int id) {
    const bool own = id == sectionId_;
    if (SectionGroup) {
        SectionGroup->interactable = own;
        SectionGroup->blocksRaycasts = own;
    }
    if (own) {
        if (const platform::Ref<DeckEditorController> controller = GetComponent<DeckEditorController>())
            controller->RefreshCards();
    }
    // The argument is true for playing out, hence the negation. With section id 2, SetSection(2)
    // passes false and the panel comes in; SetSection(1) passes true and it leaves.
    if (sectionPanel_) sectionPanel_->Play(!own);
}
