/*
 * Registers the story page's types with the type registry, pairing field names with members so
 * that documents can refer to them. The two screens have registration functions of their own; the
 * other types are described here, each in one chain with its base type. The set is added as a
 * whole, behind a single check for the chapter screen.
 */
#include "game/screens/story/story_screen_types.h"

#include "game/screens/story/chapter_carousel.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/screens/story/story_arc_item_view.h"
#include "game/screens/story/story_battle_setup_screen.h"
#include "game/screens/story/story_chapter_binder.h"
#include "game/screens/story/story_chapter_page.h"
#include "game/screens/story/story_chapter_screen.h"
#include "game/screens/story/story_map_view.h"
#include "game/screens/story/story_node_item_view.h"
#include "game/screens/story/story_team_picker.h"
#include "platform/core/type_registry.h"

namespace {

// The picker's base fields, read as the story picker's own: the base panel has no document type.
template <class V>
V StoryTeamPicker::*PickerMember(V UnitPickerPanel::*member) {
    // A pointer to a base member converts implicitly to one of the derived class. The return type
    // forces that conversion, since &UnitPickerPanel::TeamList alone carries the base class in its
    // type.
    return member;
}

}  // namespace

void RegisterStoryScreenTypes(platform::TypeRegistry& registry) {
    // The chapter screen's entry stands for the whole set: once it is found, none of the types
    // below is added, whether or not they have entries themselves.
    if (registry.find<StoryChapterScreen>()) return;
    StoryChapterScreen::RegisterType(registry);
    StoryBattleSetupScreen::RegisterType(registry);
    // The string is the registered name and is independent of the C++ member: after renaming a
    // member, keep the string so that documents using it still match.
    registry.add<StoryArcItemView>("StoryArcItemView")
        .base<BaseBehaviour>()
        .field("NumberText", &StoryArcItemView::NumberText)
        .field("NameText", &StoryArcItemView::NameText)
        .field("Button", &StoryArcItemView::Button);
    // Only the two texts have entries. The item's painting code tests each widget before use, so
    // an item can be filled without the others.
    registry.add<StoryNodeItemView>("StoryNodeItemView")
        .base<ListItemView>()
        .field("NumberText", &StoryNodeItemView::NumberText)
        .field("NameText", &StoryNodeItemView::NameText);
    registry.add<ChapterCarousel>("ChapterCarousel")
        .base<BaseBehaviour>()
        .field("Items", &ChapterCarousel::Items);
    registry.add<StoryChapterPage>("StoryChapterPage")
        .base<BaseBehaviour>()
        .field("ArcItems", &StoryChapterPage::ArcItems)
        .field("SlotList", &StoryChapterPage::SlotList)
        .field("DetailItem", &StoryChapterPage::DetailItem)
        .field("SlotTemplate", &StoryChapterPage::SlotTemplate);
    // The base named here is ViewController, not UnitPickerPanel, so the five panel fields are
    // listed by hand through PickerMember.
    registry.add<StoryTeamPicker>("StoryTeamPicker")
        .base<ViewController>()
        .field("TeamList", PickerMember(&UnitPickerPanel::TeamList))
        .field("OwnedList", PickerMember(&UnitPickerPanel::OwnedList))
        .field("SelectionRoot", PickerMember(&UnitPickerPanel::SelectionRoot))
        .field("TeamRoot", PickerMember(&UnitPickerPanel::TeamRoot))
        .field("AllowBorrowing", PickerMember(&UnitPickerPanel::AllowBorrowing))
        .field("ChapterName", &StoryTeamPicker::ChapterName)
        .field("ChapterText", &StoryTeamPicker::ChapterText)
        .field("RecommendedPower", &StoryTeamPicker::RecommendedPower)
        .field("Completion", &StoryTeamPicker::Completion);
    registry.add<StoryChapterBinder>("StoryChapterBinder")
        .base<BaseBehaviour>()
        .field("Map", &StoryChapterBinder::Map);
    registry.add<StoryMapView>("StoryMapView")
        .base<BaseBehaviour>()
        .field("cameraRig", &StoryMapView::cameraRig)
        .field("contentRoot", &StoryMapView::contentRoot)
        .field("decorationPrefabs", &StoryMapView::decorationPrefabs)
        .field("focusOffset", &StoryMapView::focusOffset)
        .field("panSpeed", &StoryMapView::panSpeed)
        .field("mapMinX", &StoryMapView::mapMinX)
        .field("mapMaxX", &StoryMapView::mapMaxX)
        .field("mapMinZ", &StoryMapView::mapMinZ)
        .field("mapMaxZ", &StoryMapView::mapMaxZ)
        .field("limitMinX", &StoryMapView::limitMinX)
        .field("limitMaxX", &StoryMapView::limitMaxX)
        .field("limitMinZ", &StoryMapView::limitMinZ)
        .field("limitMaxZ", &StoryMapView::limitMaxZ)
        .field("limitMinY", &StoryMapView::limitMinY)
        .field("limitMaxY", &StoryMapView::limitMaxY)
        .field("pathLift", &StoryMapView::pathLift);
}
