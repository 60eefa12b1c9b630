/*
 * Registers the types of the fighter collection and the story map in one pass, calling other
 * registration functions for the mastery, pip row and story screen types. Each entry ties a type
 * name to its C++ class, and most entries also name a base and the fields that can be reached by
 * name. One check at the top covers the whole function, so its steps run together or not at all.
 */
#include "game/screens/fighters/collection_types.h"

#include "game/screens/fighters/fighter_collection_screen.h"
#include "game/screens/masteries/mastery_screen_types.h"
#include "game/debug/visual/procedural_mesh_builder.h"
#include "game/screens/fighters/unit_collection_item_view.h"
#include "game/screens/fighters/unit_level_panel.h"
#include "game/screens/fighters/unit_unlock_panel.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/view_controller.h"
#include "platform/ui/text.h"
#include "game/screens/fighters/unit_collection_list.h"
#include "game/screens/menu/fade_panel.h"
#include "game/screens/menu/pip_row.h"
#include "game/screens/menu/progress_counter_view.h"
#include "game/screens/menu/toggle_switch.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/ui/animated_panel.h"
#include "game/ui/paged_scroll_view.h"
#include "game/screens/story/story_screen_types.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_path_segment.h"
#include "platform/anim/particle_system.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace {

// The node map's base fields, read as the chapter map's own.
template <class V>
V ChapterMapView::*MapMember(V UIScrollListViewBase::*member) {
    // Naming an inherited member through ChapterMapView still gives a pointer typed on the base
    // that declares it. Returning it as a ChapterMapView member uses the implicit base-to-derived
    // conversion, so the compiler rejects this if the map stops deriving from
    // UIScrollListViewBase.
    return member;
}

}  // namespace

// In each field call the quoted name and the member pointer are paired by hand. The compiler
// checks that the member exists but not that the name fits it, so swapping two members of the same
// type still builds. Renaming a member leaves its registered name as it was until the string is
// changed too.
void RegisterCollectionStoryTypes(platform::TypeRegistry& registry) {
    // UnitCollectionItemView stands for the whole group. If it were registered somewhere else
    // first, this function would return here and leave out the remaining types, including the
    // story screen ones.
    if (registry.find<UnitCollectionItemView>()) return;
    // Checked separately because UnitDetailView can already be in the registry while the
    // collection types are not. It is the base named by UnitCollectionItemView below and is in
    // place before that entry is added.
    if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
    // The collection screen hosts the fighter detail screen.
    RegisterMasteryScreenTypes(registry);
    PipRow::RegisterTypes(registry);
    // From here on, the types added directly have no check of their own. Registering one of them
    // elsewhere as well would add it twice, so such a type needs a check like the one for
    // UnitDetailView.
    registry.add<FadePanel>("FadePanel")
        .base<BaseBehaviour>()
        .field("Group", &FadePanel::Group)
        .field("FadeInTime", &FadePanel::FadeInTime)
        .field("FadeOutTime", &FadePanel::FadeOutTime)
        .field("Ease", &FadePanel::Ease);
    // The behaviours form two on and off pairs, A and B. Keep each name with its own member, as a
    // crossed pair is easy to overlook here.
    registry.add<ToggleSwitch>("ToggleSwitch")
        .base<BaseBehaviour>()
        .field("Value", &ToggleSwitch::Value)
        .field("Switch", &ToggleSwitch::Switch)
        .field("OnBehaviourA", &ToggleSwitch::OnBehaviourA)
        .field("OffBehaviourA", &ToggleSwitch::OffBehaviourA)
        .field("OnBehaviourB", &ToggleSwitch::OnBehaviourB)
        .field("OffBehaviourB", &ToggleSwitch::OffBehaviourB);
    registry.add<ProgressCounterView>("ProgressCounterView")
        .base<DialogBase>()
        .field("CounterText", &ProgressCounterView::CounterText)
        .field("Target", &ProgressCounterView::Target)
        .field("Group", &ProgressCounterView::Group)
        .field("CompletionTime", &ProgressCounterView::CompletionTime);
    // Only the members named on UnitCollectionItemView are listed here; what it shares with the
    // detail view is left to the UnitDetailView entry through the base.
    registry.add<UnitCollectionItemView>("UnitCollectionItemView")
        .base<UnitDetailView>()
        .field("LockedMarker", &UnitCollectionItemView::LockedMarker)
        .field("LinkSlotIcon", &UnitCollectionItemView::LinkSlotIcon)
        .field("ItemCountObject", &UnitCollectionItemView::ItemCountObject)
        .field("PreviewObject", &UnitCollectionItemView::PreviewObject)
        .field("OwnedItemObject", &UnitCollectionItemView::OwnedItemObject)
        .field("ProgressText", &UnitCollectionItemView::ProgressText)
        .field("LinkSlotText", &UnitCollectionItemView::LinkSlotText)
        .field("GreyMaterial", &UnitCollectionItemView::GreyMaterial)
        .field("ReadyObject", &UnitCollectionItemView::ReadyObject)
        .field("HealEffect", &UnitCollectionItemView::HealEffect);
    using ContentMember = platform::Ref<platform::Transform> UnitCollectionList::*;
    // ContentParent is declared further up, in the list view base, so its pointer is cast to a
    // member of UnitCollectionList, the class this entry describes. The other fields need no cast.
    // The entry names BaseBehaviour as its base, not the list view base, so ContentParent has to
    // be listed here to be reachable by name.
    registry.add<UnitCollectionList>("UnitCollectionList")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember>(&UIListViewBase::ContentParent))
        .field("ItemTemplate", &UnitCollectionList::ItemTemplate)
        .field("FilterRoot", &UnitCollectionList::FilterRoot)
        .field("OwnTab", &UnitCollectionList::OwnTab)
        .field("Panel", &UnitCollectionList::Panel);
    // This type and the collection screen after it are registered with a base but no fields of
    // their own, so a member added to either class needs a field call here before it can be
    // reached by name.
    registry.add<CollectionTabElement>("CollectionTabElement").base<BaseBehaviour>();
    registry.add<FighterCollectionScreen>("FighterCollectionScreen").base<ViewController>();
    // Most values come as a text member and a delta or gain member with similar names, and the
    // mastery ones are numbered 1 to 3. Check both the number and the ending when adding or moving
    // a line.
    registry.add<UnitLevelPanel>("UnitLevelPanel")
        .base<BaseBehaviour>()
        .field("AlternateGroup", &UnitLevelPanel::AlternateGroup)
        .field("NextLevelGauge", &UnitLevelPanel::NextLevelGauge)
        .field("NextLevelText", &UnitLevelPanel::NextLevelText)
        .field("PowerText", &UnitLevelPanel::PowerText)
        .field("PowerGainText", &UnitLevelPanel::PowerGainText)
        .field("Mastery1Text", &UnitLevelPanel::Mastery1Text)
        .field("Mastery1Delta", &UnitLevelPanel::Mastery1Delta)
        .field("Mastery2Text", &UnitLevelPanel::Mastery2Text)
        .field("Mastery2Delta", &UnitLevelPanel::Mastery2Delta)
        .field("MultiplierText", &UnitLevelPanel::MultiplierText)
        .field("MultiplierDelta", &UnitLevelPanel::MultiplierDelta)
        .field("RarityObject", &UnitLevelPanel::RarityObject)
        .field("Mastery3Text", &UnitLevelPanel::Mastery3Text)
        .field("Mastery3Delta", &UnitLevelPanel::Mastery3Delta)
        .field("RequiredAmountText", &UnitLevelPanel::RequiredAmountText)
        .field("HeldAmountText", &UnitLevelPanel::HeldAmountText)
        .field("ResourceIcon1", &UnitLevelPanel::ResourceIcon1)
        .field("ResourceIcon2", &UnitLevelPanel::ResourceIcon2)
        .field("MainGroup", &UnitLevelPanel::MainGroup)
        .field("CurrentLevelGauge", &UnitLevelPanel::CurrentLevelGauge)
        .field("CurrentLevelText", &UnitLevelPanel::CurrentLevelText)
        .field("SkillPointObject", &UnitLevelPanel::SkillPointObject)
        .field("SkillPointText", &UnitLevelPanel::SkillPointText)
        .field("LevelUpButton", &UnitLevelPanel::LevelUpButton);
    // Field names belong to their type: Group, ProgressText, GreyMaterial, ReadyObject, OwnTab and
    // Panel also occur in entries above, but here they lead to the members of UnitUnlockPanel.
    // Changing one of these names in one entry does not change it in the others.
    registry.add<UnitUnlockPanel>("UnitUnlockPanel")
        .base<BaseBehaviour>()
        .field("Group", &UnitUnlockPanel::Group)
        .field("MainView", &UnitUnlockPanel::MainView)
        .field("SecondView", &UnitUnlockPanel::SecondView)
        .field("CardCountText", &UnitUnlockPanel::CardCountText)
        .field("LockedObject", &UnitUnlockPanel::LockedObject)
        .field("LinkedOrPreviewObject1", &UnitUnlockPanel::LinkedOrPreviewObject1)
        .field("LinkedOrPreviewObject2", &UnitUnlockPanel::LinkedOrPreviewObject2)
        .field("ProgressObject", &UnitUnlockPanel::ProgressObject)
        .field("ReadyObject", &UnitUnlockPanel::ReadyObject)
        .field("CountObject", &UnitUnlockPanel::CountObject)
        .field("ProgressText", &UnitUnlockPanel::ProgressText)
        .field("GreyMaterial", &UnitUnlockPanel::GreyMaterial)
        .field("OwnedUnlinkedObject1", &UnitUnlockPanel::OwnedUnlinkedObject1)
        .field("OwnedUnlinkedObject2", &UnitUnlockPanel::OwnedUnlinkedObject2)
        .field("LevelPanel", &UnitUnlockPanel::LevelPanel)
        .field("RefreshEffect", &UnitUnlockPanel::RefreshEffect)
        .field("LevelUpEffect", &UnitUnlockPanel::LevelUpEffect)
        .field("OwnTab", &UnitUnlockPanel::OwnTab)
        .field("Panel", &UnitUnlockPanel::Panel)
        .field("UnlockButton", &UnitUnlockPanel::UnlockButton)
        .field("DetailsButton", &UnitUnlockPanel::DetailsButton)
        .field("DeckButton", &UnitUnlockPanel::DeckButton);
    // Several names differ by one word only, such as CompletedObject, CompletedNowObject and
    // CompletedMarker, or AvailableObject and EndNodeAvailableObject. They are separate members,
    // so none of these lines is a duplicate that can be removed.
    registry.add<StoryNodeView>("StoryNodeView")
        .base<ListGroupItemView>()
        .field("OpponentView", &StoryNodeView::OpponentView)
        .field("LockedEffectA", &StoryNodeView::LockedEffectA)
        .field("LockedEffectB", &StoryNodeView::LockedEffectB)
        .field("CompletedEffect", &StoryNodeView::CompletedEffect)
        .field("AvailableObject", &StoryNodeView::AvailableObject)
        .field("CompletedObject", &StoryNodeView::CompletedObject)
        .field("OpenMarker", &StoryNodeView::OpenMarker)
        .field("EndNodeObject", &StoryNodeView::EndNodeObject)
        .field("LockedObject", &StoryNodeView::LockedObject)
        .field("CompletedNowObject", &StoryNodeView::CompletedNowObject)
        .field("CompletedMarker", &StoryNodeView::CompletedMarker)
        .field("AvailableNowObject", &StoryNodeView::AvailableNowObject)
        .field("AvailableMarker", &StoryNodeView::AvailableMarker)
        .field("EndNodeAvailableObject", &StoryNodeView::EndNodeAvailableObject)
        .field("EndNodeOtherObject", &StoryNodeView::EndNodeOtherObject)
        .field("SubView", &StoryNodeView::SubView);
    // The only type added directly in this function without a base or fields; the entry makes it
    // known by name and nothing more.
    registry.add<StoryNodeSubView>("StoryNodeSubView");
    // Speed and width come in three pairs, for the active, normal and server path looks. A new
    // look needs both of its members registered here.
    registry.add<StoryPathSegment>("StoryPathSegment")
        .base<NodeLinkView>()
        .field("ActiveScrollSpeed", &StoryPathSegment::ActiveScrollSpeed)
        .field("ActiveWidth", &StoryPathSegment::ActiveWidth)
        .field("NormalScrollSpeed", &StoryPathSegment::NormalScrollSpeed)
        .field("NormalWidth", &StoryPathSegment::NormalWidth)
        .field("ServerPathScrollSpeed", &StoryPathSegment::ServerPathScrollSpeed)
        .field("ServerPathWidth", &StoryPathSegment::ServerPathWidth)
        .field("Ribbon", &StoryPathSegment::Ribbon);
    // LinkPrefab and Content go through MapMember because the scroll list base declares them,
    // while the rest are named on the map itself. As with the collection list, the registered base
    // is BaseBehaviour, so these two inherited fields have to be listed in this entry.
    registry.add<ChapterMapView>("ChapterMapView")
        .base<BaseBehaviour>()
        .field("RendererPrefab", &ChapterMapView::RendererPrefab)
        .field("NodePrefab", &ChapterMapView::NodePrefab)
        .field("LinkPrefab", MapMember(&UIScrollListViewBase::LinkPrefab))
        .field("Content", MapMember(&UIScrollListViewBase::Content))
        .field("StoryTeamView", &ChapterMapView::StoryTeamView)
        .field("PlayCountLabel", &ChapterMapView::PlayCountLabel)
        .field("ReachableMarker", &ChapterMapView::ReachableMarker);
    registry.add<ChapterMapView2D>("ChapterMapView2D").base<BaseBehaviour>();
    // Covered by the check at the top like the rest, so repeated calls of this function do not
    // reach it again for the same registry.
    RegisterStoryScreenTypes(registry);
}
