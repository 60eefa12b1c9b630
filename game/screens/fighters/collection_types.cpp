#include "game/screens/fighters/collection_types.h"

#include "game/screens/fighters/unit_collection_item_view.h"
#include "game/screens/fighters/unit_collection_list.h"
#include "game/screens/menu/fade_panel.h"
#include "game/screens/menu/pip_row.h"
#include "game/screens/menu/progress_counter_view.h"
#include "game/screens/menu/toggle_switch.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/ui/animated_panel.h"
#include "game/ui/paged_scroll_view.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_path_segment.h"
#include "platform/anim/particle_system.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

void RegisterCollectionStoryTypes(platform::TypeRegistry& registry) {
    if (registry.find<UnitCollectionItemView>()) return;
    if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
    PipRow::RegisterTypes(registry);
    registry.add<FadePanel>("FadePanel")
        .base<BaseBehaviour>()
        .field("Group", &FadePanel::Group)
        .field("FadeInTime", &FadePanel::FadeInTime)
        .field("FadeOutTime", &FadePanel::FadeOutTime)
        .field("Ease", &FadePanel::Ease);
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
    registry.add<UnitCollectionList>("UnitCollectionList")
        .base<BaseBehaviour>()
        .field("FilterRoot", &UnitCollectionList::FilterRoot)
        .field("OwnTab", &UnitCollectionList::OwnTab)
        .field("Panel", &UnitCollectionList::Panel);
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
        .field("EndNodeOtherObject", &StoryNodeView::EndNodeOtherObject);
    registry.add<StoryPathSegment>("StoryPathSegment")
        .base<NodeLinkView>()
        .field("ActiveScrollSpeed", &StoryPathSegment::ActiveScrollSpeed)
        .field("ActiveWidth", &StoryPathSegment::ActiveWidth)
        .field("NormalScrollSpeed", &StoryPathSegment::NormalScrollSpeed)
        .field("NormalWidth", &StoryPathSegment::NormalWidth)
        .field("ServerPathScrollSpeed", &StoryPathSegment::ServerPathScrollSpeed)
        .field("ServerPathWidth", &StoryPathSegment::ServerPathWidth)
        .field("Ribbon", &StoryPathSegment::Ribbon);
    registry.add<ChapterMapView>("ChapterMapView")
        .base<BaseBehaviour>()
        .field("RendererPrefab", &ChapterMapView::RendererPrefab)
        .field("StoryTeamView", &ChapterMapView::StoryTeamView);
    registry.add<ChapterMapView2D>("ChapterMapView2D").base<BaseBehaviour>();
}
