/*
 * Describes the mastery screen's component classes to the type registry: each entry gives a type
 * name, a base type and the members that can be reached by name. One function registers them all
 * and returns early when they are already there. Members left out of an entry, such as run-time
 * state, stay unknown to the registry.
 */
#include "game/screens/masteries/mastery_screen_types.h"

#include "game/screens/masteries/mastery_option_list_view.h"
#include "game/screens/masteries/mastery_page_panel.h"
#include "game/screens/masteries/mastery_panels.h"
#include "game/screens/masteries/mastery_tree_view.h"
#include "game/screens/masteries/unit_detail_screen.h"
#include "game/ui/animated_panel.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Pointer to a Transform reference seen as a member of List. ContentParent is declared in
// UIListViewBase, so taking its address gives a pointer typed for that base; the cast to this
// alias retypes it for the list class being registered. It compiles only for classes derived from
// UIListViewBase.
template <class List>
using ContentMember = platform::Ref<platform::Transform> List::*;

}  // namespace

void RegisterMasteryScreenTypes(platform::TypeRegistry& registry) {
    // UnitDetailScreen stands for the whole set: once it is found, a repeated call adds nothing.
    // It should therefore stay in this function, and an entry registered for it elsewhere
    // beforehand would make all the others be skipped.
    if (registry.find<UnitDetailScreen>()) return;
    // Comes ahead of the MasteryRankPips entry, which names PipRow as its base.
    PipRow::RegisterTypes(registry);
    registry.add<MasteryConnector>("MasteryConnector").base<BaseBehaviour>().field("Target", &MasteryConnector::Target);
    // The compiler does not tie the strings to the members. Renaming a member leaves its
    // registered name as it was, and code that looks a field up by name has to use the string.
    registry.add<MasteryNodeView>("MasteryNodeView")
        .base<ListGroupItemView>()
        .field("NormalBackground", &MasteryNodeView::NormalBackground)
        .field("SelectedBackground", &MasteryNodeView::SelectedBackground)
        .field("SelectedCenters", &MasteryNodeView::SelectedCenters)
        .field("UnselectedCenters", &MasteryNodeView::UnselectedCenters)
        .field("RankBadge", &MasteryNodeView::RankBadge)
        .field("RankText", &MasteryNodeView::RankText);
    registry.add<MasteryTierRowView>("MasteryTierRowView")
        .base<BaseBehaviour>()
        .field("Button", &MasteryTierRowView::Button)
        .field("AvailableBackground", &MasteryTierRowView::AvailableBackground)
        .field("UpcomingBackground", &MasteryTierRowView::UpcomingBackground)
        .field("LockedBackground", &MasteryTierRowView::LockedBackground)
        .field("UnlockedCenters", &MasteryTierRowView::UnlockedCenters)
        .field("LockedCenters", &MasteryTierRowView::LockedCenters)
        .field("RankBadge", &MasteryTierRowView::RankBadge)
        .field("RankText", &MasteryTierRowView::RankText);
    registry.add<MasteryTreeView>("MasteryTreeView")
        .base<BaseBehaviour>()
        .field("ItemContainer", &MasteryTreeView::ItemContainer)
        .field("TierRows", &MasteryTreeView::TierRows);
    registry.add<MasteryOptionItemView>("MasteryOptionItemView")
        .base<ListItemView>()
        .field("SelectedGroup", &MasteryOptionItemView::SelectedGroup)
        .field("SelectedLabel", &MasteryOptionItemView::SelectedLabel)
        .field("SelectedValue", &MasteryOptionItemView::SelectedValue)
        .field("UnselectedGroup", &MasteryOptionItemView::UnselectedGroup)
        .field("UnselectedLabel", &MasteryOptionItemView::UnselectedLabel)
        .field("UnselectedValue", &MasteryOptionItemView::UnselectedValue)
        .field("RankText", &MasteryOptionItemView::RankText)
        .field("HeldMarker", &MasteryOptionItemView::HeldMarker)
        .field("NotHeldMarker", &MasteryOptionItemView::NotHeldMarker)
        .field("BuyButton", &MasteryOptionItemView::BuyButton)
        .field("UpgradeButton", &MasteryOptionItemView::UpgradeButton)
        .field("SwitchButton", &MasteryOptionItemView::SwitchButton);
    // The entry names BaseBehaviour as its base and passes over the list classes between, so the
    // inherited ContentParent has to be listed here.
    registry.add<MasteryOptionListView>("MasteryOptionListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember<MasteryOptionListView>>(&UIListViewBase::ContentParent));
    // Refresh fills these texts: four from the held node and its rank, three from the node's
    // group. One left unset is skipped there.
    registry.add<HeldMasteryItemView>("HeldMasteryItemView")
        .base<ListItemView>()
        .field("GroupNameText", &HeldMasteryItemView::GroupNameText)
        .field("GroupValueText", &HeldMasteryItemView::GroupValueText)
        .field("GroupDescriptionText", &HeldMasteryItemView::GroupDescriptionText)
        .field("NodeValueText", &HeldMasteryItemView::NodeValueText)
        .field("NodeDescriptionText", &HeldMasteryItemView::NodeDescriptionText)
        .field("RankText", &HeldMasteryItemView::RankText)
        .field("MaxRankText", &HeldMasteryItemView::MaxRankText);
    // Takes the same route to ContentParent as the option list. The data objects of the current
    // fill are not listed, since SetItems makes them anew.
    registry.add<HeldMasteryListView>("HeldMasteryListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember<HeldMasteryListView>>(&UIListViewBase::ContentParent));
    // CountTexts is a fixed array of three indexed by node kind, so its order decides which count
    // lands in which label. IsOpen and Fighter are set while the page runs and have no field.
    registry.add<HeldMasteriesPanel>("HeldMasteriesPanel")
        .base<BaseBehaviour>()
        .field("ListA", &HeldMasteriesPanel::ListA)
        .field("ListB", &HeldMasteriesPanel::ListB)
        .field("DetailItem", &HeldMasteriesPanel::DetailItem)
        .field("CountTexts", &HeldMasteriesPanel::CountTexts);
    // The order of Slots matters, because ShowTier puts view i into slot i. LockedLook is a plain
    // colour rather than a reference, and its default is a mid grey. The fighter and the unlocked
    // colour are private and not listed.
    registry.add<MasteryTierPanel>("MasteryTierPanel")
        .base<BaseBehaviour>()
        .field("Slots", &MasteryTierPanel::Slots)
        .field("HeldPanel", &MasteryTierPanel::HeldPanel)
        .field("RarityNotice", &MasteryTierPanel::RarityNotice)
        .field("TierNotice", &MasteryTierPanel::TierNotice)
        .field("RequiredRarityStars", &MasteryTierPanel::RequiredRarityStars)
        .field("NameText", &MasteryTierPanel::NameText)
        .field("DescriptionText", &MasteryTierPanel::DescriptionText)
        .field("ValueText", &MasteryTierPanel::ValueText)
        .field("LockedLook", &MasteryTierPanel::LockedLook)
        .field("LockGraphic", &MasteryTierPanel::LockGraphic)
        .field("LockOverlay", &MasteryTierPanel::LockOverlay)
        .field("SkillPointText", &MasteryTierPanel::SkillPointText);
    // The two sprites are strings, handed to the image by SetLit, while Image and Behaviours are
    // references to components.
    registry.add<MasteryRankPip>("MasteryRankPip")
        .base<BaseBehaviour>()
        .field("Behaviours", &MasteryRankPip::Behaviours)
        .field("LitSprite", &MasteryRankPip::LitSprite)
        .field("UnlitSprite", &MasteryRankPip::UnlitSprite)
        .field("Image", &MasteryRankPip::Image);
    // The order of RankPips matters: a pip is lit by comparing its index with the count.
    registry.add<MasteryRankPips>("MasteryRankPips").base<PipRow>().field("RankPips", &MasteryRankPips::RankPips);
    // Spawn does nothing until Template is set, whereas Parent is passed on even when it is null.
    registry.add<PrefabRowSpawner>("PrefabRowSpawner")
        .base<BaseBehaviour>()
        .field("Template", &PrefabRowSpawner::Template)
        .field("Parent", &PrefabRowSpawner::Parent);
    registry.add<UnitDetailScreen>("UnitDetailScreen")
        .base<BaseBehaviour>()
        .field("TierPanel", &UnitDetailScreen::TierPanel)
        .field("OptionList", &UnitDetailScreen::OptionList)
        .field("Tree", &UnitDetailScreen::Tree)
        .field("DetailView", &UnitDetailScreen::DetailView)
        .field("RarityStars", &UnitDetailScreen::RarityStars)
        .field("HeldPanel", &UnitDetailScreen::HeldPanel)
        .field("TreePanelAnimation", &UnitDetailScreen::TreePanelAnimation)
        .field("TierPanelAnimation", &UnitDetailScreen::TierPanelAnimation)
        .field("CanvasGroup", &UnitDetailScreen::CanvasGroup)
        .field("SkillPointText", &UnitDetailScreen::SkillPointText)
        .field("TabIndex", &UnitDetailScreen::TabIndex)
        .field("PageAnimation", &UnitDetailScreen::PageAnimation);
    // No fields are listed: the panel's only member is the page, which it builds itself on its
    // first entry.
    registry.add<MasteryPagePanel>("MasteryPagePanel").base<ViewController>();
}
