/*
 * Describes the card screens' components to the type registry: each type gets a name, a base and
 * the members that can be reached by name. Types that other code may have registered are tested
 * one by one, while the rest rely on a single test at the top. The listed fields are references
 * and settings; state built at run time, such as listener ids or the current deck, is left to the
 * components' own methods.
 */
#include "game/screens/cards/card_screen_types.h"

#include "game/screens/cards/card_actions.h"
#include "game/screens/cards/card_item_view.h"
#include "game/screens/cards/card_list_view.h"
#include "game/screens/cards/deck_cards_panel.h"
#include "game/screens/cards/deck_editor_controller.h"
#include "game/screens/cards/deck_editor_panel.h"
#include "game/screens/cards/owned_card_detail_panel.h"
#include "game/screens/fighters/unit_badge_view.h"
#include "game/ui/cards/deck_dropdown.h"
#include "game/ui/cards/deck_selector.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/paged_scroll_view.h"
#include "game/ui/sprite_switcher.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace {

// Names the type "pointer to a Transform reference inside List", which keeps the cast for
// ContentParent below readable.
template <class List>
using ContentMember = platform::Ref<platform::Transform> List::*;

}  // namespace

void RegisterCardScreenTypes(platform::TypeRegistry& registry) {
    // DeckEditorPanel is the last type added below, so finding it means an earlier call went
    // through the whole list. Keep it last and inside this function: the unconditional add calls
    // depend on this test to run once per registry.
    if (registry.find<DeckEditorPanel>()) return;
    // This type and the next three are used outside the card screens' own folder, so each is added
    // only when the registry does not have it yet.
    if (!registry.find<SpriteSwitcher>())
        registry.add<SpriteSwitcher>("SpriteSwitcher")
            .base<platform::Behaviour>()
            .field("Sprites", &SpriteSwitcher::Sprites)
            .field("Target", &SpriteSwitcher::Target);
    // Comes before CardItemView, which names this type as its base and so need not repeat
    // AmountText and Badge.
    if (!registry.find<UnitBadgeView>())
        registry.add<UnitBadgeView>("UnitBadgeView")
            .base<ListItemView>()
            .field("AmountText", &UnitBadgeView::AmountText)
            .field("Badge", &UnitBadgeView::Badge);
    if (!registry.find<DeckDropdown>()) registry.add<DeckDropdown>("DeckDropdown").base<platform::Dropdown>();
    // The Dropdown field matters to DeckEditorController, which reaches the DeckChosen event
    // through it and subscribes only when it is set.
    if (!registry.find<DeckSelector>())
        registry.add<DeckSelector>("DeckSelector").base<BaseBehaviour>().field("Dropdown", &DeckSelector::Dropdown);
    // The names are plain strings beside the member pointers. Renaming a member does not change
    // its string, and a new member stays unknown to the registry until it gets a line here.
    registry.add<CardItemView>("CardItemView")
        .base<UnitBadgeView>()
        .field("NameText", &CardItemView::NameText)
        .field("CardImage", &CardItemView::CardImage)
        .field("CooldownText", &CardItemView::CooldownText)
        .field("PowerText", &CardItemView::PowerText)
        .field("TypeImage1", &CardItemView::TypeImage1)
        .field("TypeImage2", &CardItemView::TypeImage2)
        .field("TypeImage3", &CardItemView::TypeImage3)
        .field("RarityDisplay", &CardItemView::RarityDisplay);
    // The registered base is BaseBehaviour, not the list template the class derives from, so the
    // two settings inherited from UIListViewBase are listed here as the list's own. A pointer to
    // an inherited member has the type of the class that declares it; the casts turn it into a
    // member pointer of CardListView, the type being registered.
    registry.add<CardListView>("CardListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember<CardListView>>(&UIListViewBase::ContentParent))
        .field("ExclusiveSelection", static_cast<bool CardListView::*>(&UIListViewBase::ExclusiveSelection))
        .field("ItemTemplate", &CardListView::ItemTemplate)
        .field("FilterToggles", &CardListView::FilterToggles)
        .field("ItemsPerPage", &CardListView::ItemsPerPage);
    // The lists, buttons and hint are all optional to the panel, which tests each one before use.
    registry.add<DeckCardsPanel>("DeckCardsPanel")
        .base<BaseBehaviour>()
        .field("CollectionList", &DeckCardsPanel::CollectionList)
        .field("DeckList", &DeckCardsPanel::DeckList)
        .field("CraftableList", &DeckCardsPanel::CraftableList)
        .field("FirstCardButton", &DeckCardsPanel::FirstCardButton)
        .field("FirstCraftableButton", &DeckCardsPanel::FirstCraftableButton)
        .field("EmptyCollectionHint", &DeckCardsPanel::EmptyCollectionHint);
    registry.add<OwnedCardDetailPanel>("OwnedCardDetailPanel")
        .base<BaseBehaviour>()
        .field("CardView", &OwnedCardDetailPanel::CardView)
        .field("PreviewValue1", &OwnedCardDetailPanel::PreviewValue1)
        .field("PreviewValue2", &OwnedCardDetailPanel::PreviewValue2)
        .field("PreviewValue3", &OwnedCardDetailPanel::PreviewValue3)
        .field("PreviewValue4", &OwnedCardDetailPanel::PreviewValue4)
        .field("PreviewValue5", &OwnedCardDetailPanel::PreviewValue5)
        .field("PreviewTarget", &OwnedCardDetailPanel::PreviewTarget)
        .field("CraftButton", &OwnedCardDetailPanel::CraftButton)
        .field("RemoveButton", &OwnedCardDetailPanel::RemoveButton)
        .field("NextButton", &OwnedCardDetailPanel::NextButton)
        .field("PreviousButton", &OwnedCardDetailPanel::PreviousButton)
        .field("CloseButton", &OwnedCardDetailPanel::CloseButton)
        .field("StatusText", &OwnedCardDetailPanel::StatusText)
        .field("CostText", &OwnedCardDetailPanel::CostText)
        .field("BalanceText", &OwnedCardDetailPanel::BalanceText);
    registry.add<CardActions>("CardActions").base<BaseBehaviour>();
    // Needs no fields: Init finds the panel with GetComponent and creates the model itself.
    registry.add<DeckEditorController>("DeckEditorController").base<BaseBehaviour>();
    // The four buttons at the end are the ones BindButtons connects to the controller; one left
    // unset is skipped there.
    registry.add<DeckEditorPanel>("DeckEditorPanel")
        .base<BaseBehaviour>()
        .field("Selector", &DeckEditorPanel::Selector)
        .field("Cards", &DeckEditorPanel::Cards)
        .field("CardDetail", &DeckEditorPanel::CardDetail)
        .field("CardActions", &DeckEditorPanel::CardActions)
        .field("OverviewGroup", &DeckEditorPanel::OverviewGroup)
        .field("CollectionCardGroup", &DeckEditorPanel::CollectionCardGroup)
        .field("DeckCardGroup", &DeckEditorPanel::DeckCardGroup)
        .field("CraftableCardGroup", &DeckEditorPanel::CraftableCardGroup)
        .field("DeckNameField", &DeckEditorPanel::DeckNameField)
        .field("SectionGroup", &DeckEditorPanel::SectionGroup)
        .field("NewDeckButton", &DeckEditorPanel::NewDeckButton)
        .field("DeleteDeckButton", &DeckEditorPanel::DeleteDeckButton)
        .field("ClearDeckButton", &DeckEditorPanel::ClearDeckButton)
        .field("SaveDeckButton", &DeckEditorPanel::SaveDeckButton);
}
