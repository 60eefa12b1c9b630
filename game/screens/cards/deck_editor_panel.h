#pragma once
// The views of the card deck editor, on the same object as its DeckEditorController: the deck
// selector, the card lists, the card detail and the card actions, the deck-name field, the editor's
// buttons and the animated state groups (one per editor mode). The collection screen hosts it: it calls
// DeckEditorController::Init once, then drives the editor through the model (SetUnit, SetMode,
// SelectActiveDeck) and this panel (RefreshSelector, ReturnToOverview, SetSection).
#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class AnimatedPanel;
class AnimatedPanelGroup;
class CardActions;
class CardDeck;
class CardItemView;
class CardListView;
class DeckCardsPanel;
class DeckEditorModel;
class DeckSelector;
class OwnedCardDetailPanel;
class OwnedUnitModel;

namespace platform {
class Button;
class CanvasGroup;
class InputField;
}  // namespace platform

class DeckEditorPanel : public BaseBehaviour {
public:
    std::shared_ptr<DeckEditorModel> Model;
    platform::Ref<DeckSelector> Selector;
    platform::Ref<DeckCardsPanel> Cards;
    platform::Ref<OwnedCardDetailPanel> CardDetail;
    platform::Ref<::CardActions> CardActions;
    platform::Ref<AnimatedPanelGroup> OverviewGroup;
    platform::Ref<AnimatedPanelGroup> CollectionCardGroup;
    platform::Ref<AnimatedPanelGroup> DeckCardGroup;
    platform::Ref<AnimatedPanelGroup> CraftableCardGroup;
    platform::Ref<platform::InputField> DeckNameField;
    platform::Ref<platform::CanvasGroup> SectionGroup;
    // The editor's buttons; the controller binds them to its operations.
    platform::Ref<platform::Button> NewDeckButton;
    platform::Ref<platform::Button> DeleteDeckButton;
    platform::Ref<platform::Button> ClearDeckButton;
    platform::Ref<platform::Button> SaveDeckButton;

    const std::shared_ptr<DeckEditorModel>& get_Model() const { return Model; }
    int get_SectionId() const { return sectionId_; }
    void set_SectionId(int id) { sectionId_ = id; }
    const platform::Ref<AnimatedPanel>& get_SectionPanel() const { return sectionPanel_; }
    void set_SectionPanel(platform::Ref<AnimatedPanel> panel) { sectionPanel_ = std::move(panel); }

    // Follows the model's mode and fighter, shows the overview and wires the card lists, the detail and
    // the card actions to each other.
    void Setup(std::shared_ptr<DeckEditorModel> model);
    // Plays the state group of the mode in; another value does nothing.
    void ShowState(int mode);
    // False in the overview; otherwise back to it, and true.
    bool ReturnToOverview();
    // A card list's tap: the detail walks that list's cards, shows the card, the card actions are bound,
    // and the list's card state plays (the mode is left as it is).
    void OnCardClicked(CardItemView* item, CardListView& list, int listIndex);
    void ShowFighter(const std::shared_ptr<OwnedUnitModel>& unit);
    // Back to the overview; with a deck, its name in the field and the selected deck's lists.
    void ShowDeck(const std::shared_ptr<CardDeck>& deck);
    void RefreshSelector();
    void ShowOverview();
    void SelectDeckAndRefresh(const std::shared_ptr<CardDeck>& deck);
    // The host's visible section changed: this one takes input (and redraws its cards) exactly when it
    // is the editor's own section, and its section panel plays in or out.
    void SetSection(int id);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Play(const platform::Ref<AnimatedPanelGroup>& group);

    int sectionId_ = 0;
    platform::Ref<AnimatedPanel> sectionPanel_;
};
