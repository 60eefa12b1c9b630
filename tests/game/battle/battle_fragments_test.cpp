/*
 * Exercises small battle UI pieces one at a time: the HUD's element copies, the auto-play timeline
 * and its lists, downloaded controllers, the status view, the gauge and the panel loader. Most
 * tests build their game objects by hand, call the method under test directly and read the result
 * from the components. Recorded() turns a list of segments into a controller and feeds both the
 * timeline item tests and the list tests. Whether a list's object is active matters throughout,
 * since an inactive list fills at once and an active one needs frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/auto_clip_entry.h"
#include "game/battle/auto_nested_list_item_view.h"
#include "game/battle/auto_play_gauge_view.h"
#include "game/battle/auto_play_list_view.h"
#include "game/battle/auto_play_panel_loader.h"
#include "game/battle/auto_play_status_view.h"
#include "game/battle/auto_segment_entry.h"
#include "game/battle/auto_timeline_item.h"
#include "game/battle/auto_timeline_list_view.h"
#include "game/battle/hud/battle_hud.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/fighter_auto_download.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class BattleFragmentsTest : public platform::testing::RuntimeTest {};

TEST_F(BattleFragmentsTest, HudElementsAreInactiveCopiesAndSlotTwoStaysEmpty) {
    BattleHud::RegisterTypes(platform::TypeRegistry::instance());
    const auto hud = platform::GameObject::Create("Hud")->AddComponent<BattleHud>();
    const auto container = platform::GameObject::Create("Container");
    hud->set_Container(&container->transform());
    // Slot 2 gets a source like the others, so its missing element below comes from the HUD's own
    // rule and not from a missing source.
    for (std::size_t slot = 0; slot < BattleHud::kSlotCount; ++slot)
        hud->get_Sources()[slot] = platform::GameObject::Create("Source" + std::to_string(slot));
    // Setup() looks for one particular component in each of these slots. Slot 5 gets none, because
    // its element is kept as a plain object.
    hud->get_Sources()[0]->AddComponent<LocalizedLabel>();
    hud->get_Sources()[1]->AddComponent<BattleHudView>();
    hud->get_Sources()[4]->AddComponent<BattleOpponentCardList>();
    hud->get_Sources()[6]->AddComponent<BattleCardList>();
    hud->Setup("setup");
    // The kept components are the copies', not the sources'.
    ASSERT_TRUE(hud->get_MessageLabel());
    EXPECT_EQ(&hud->get_MessageLabel()->gameObject(), hud->get_Elements()[0].get());
    ASSERT_TRUE(hud->get_HudView());
    EXPECT_EQ(&hud->get_HudView()->gameObject(), hud->get_Elements()[1].get());
    ASSERT_TRUE(hud->get_OpponentCards());
    EXPECT_EQ(&hud->get_OpponentCards()->gameObject(), hud->get_Elements()[4].get());
    ASSERT_TRUE(hud->get_LocalCards());
    EXPECT_EQ(&hud->get_LocalCards()->gameObject(), hud->get_Elements()[6].get());
    EXPECT_EQ(hud->get_ResultHidden(), hud->get_Elements()[5]);
    for (std::size_t slot = 0; slot < BattleHud::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const platform::Ref<platform::GameObject>& element = hud->get_Elements()[slot];
        if (slot == 2) {
            EXPECT_FALSE(element);
            continue;
        }
        ASSERT_TRUE(element);
        EXPECT_NE(element, hud->get_Sources()[slot]);
        EXPECT_FALSE(element->activeSelf());
        EXPECT_EQ(element->transform().parent(), &container->transform());
    }
    // kSlotCount is one past the last valid slot, the nearest index that has to be refused.
    EXPECT_THROW(hud->CreateElement(hud->get_Sources()[0], BattleHud::kSlotCount), std::out_of_range);
}

TEST_F(BattleFragmentsTest, HudElementsWithoutTheirComponentsLeaveTheReferencesEmpty) {
    const auto hud = platform::GameObject::Create("Hud")->AddComponent<BattleHud>();
    // Only slot 1 has a source, and that one lacks a BattleHudView. CreateElements() must pass
    // over the empty sources, work with no container set, and still copy the plain object.
    hud->get_Sources()[1] = platform::GameObject::Create("PlainMain");
    hud->CreateElements();
    EXPECT_TRUE(hud->get_Elements()[1]);
    EXPECT_FALSE(hud->get_HudView());
    EXPECT_FALSE(hud->get_MessageLabel());
}

TEST_F(BattleFragmentsTest, TheMessageLabelWritesIntoItsObjectsText) {
    const auto object = platform::GameObject::Create("Message");
    const auto label = object->AddComponent<LocalizedLabel>();
    EXPECT_NO_THROW(label->SetText("no text component"));
    const auto text = object->AddComponent<platform::Text>();
    // The text component was added after the label and after a first SetText(), so a lookup that
    // found nothing must not be remembered as final.
    label->SetText("ROUND 1");
    EXPECT_EQ(text->text(), "ROUND 1");
}

// The total is written out for each case because it is the last segment's end, not the sum of the
// lengths.
struct TimelineCase {
    const char* name;
    std::vector<AutoSegment> segments;
    int32_t total;
};

// Recorded() is public because the list tests further down borrow it to build their controllers.
class AutoTimelineTest : public platform::testing::RuntimeTest,
                         public ::testing::WithParamInterface<TimelineCase> {
public:
    // A controller whose recording holds the segments as held inputs.
    static std::shared_ptr<FighterAutoController> Recorded(const std::vector<AutoSegment>& segments) {
        auto controller = std::make_shared<FighterAutoController>();
        controller->Recording = std::make_shared<AutoClip>();
        for (const AutoSegment& segment : segments) {
            AutoSample sample;
            sample.StartFrame = segment.Start;
            sample.Frames = segment.Length;
            sample.Input = segment.Kind;
            controller->Recording->Samples.push_back(sample);
        }
        return controller;
    }
};

TEST_P(AutoTimelineTest, ItemsSpanTheirShareOfTheRecording) {
    const TimelineCase& c = GetParam();
    const auto controller = Recorded(c.segments);
    // A segment's end is its last frame, start + length - 1. In the "two" case the second segment
    // ends at 10 + 5 - 1 = 14, so the total is 14 although the lengths add up to 15.
    EXPECT_EQ(controller->TotalLength(), c.total);
    const std::vector<AutoSegment> segments = controller->Segments();
    ASSERT_EQ(segments.size(), c.segments.size());
    // The "empty" case never enters this loop. It checks only the total and the segment count.
    for (const AutoSegment& segment : segments) {
        const auto object = platform::GameObject::Create("Item");
        object->AddComponent<platform::RectTransform>();
        const auto item = object->AddComponent<AutoTimelineItem>();
        item->Bar = object->AddComponent<platform::Image>();
        item->Segment = segment;
        item->Layout(controller->TotalLength());
        // Adding a RectTransform makes it the object's transform, and the cast proves it. The
        // anchors checked below exist only on that type.
        const auto* placed = dynamic_cast<const platform::RectTransform*>(&object->transform());
        ASSERT_NE(placed, nullptr);
        const float total = static_cast<float>(c.total);
        // In the "two" case the first item spans 0 to 9/14 and the second 10/14 to 14/14. A total
        // of 0 must put both anchors at 0 instead of dividing by it.
        EXPECT_FLOAT_EQ(placed->anchorMin().x, c.total ? segment.Start / total : 0.0f);
        EXPECT_FLOAT_EQ(placed->anchorMax().x, c.total ? segment.End() / total : 0.0f);
        EXPECT_EQ(placed->anchorMin().y, 0.0f);
        EXPECT_EQ(placed->anchorMax().y, 1.0f);
        // With no offset from the anchors, the item's place comes from its share of the timeline
        // alone, whatever the parent's width.
        EXPECT_EQ(placed->anchoredPosition().x, 0.0f);
        const platform::Color expected = segment.Kind == AutoTimelineItem::kIdleKind
                                             ? AutoTimelineItem::kIdleColor
                                             : AutoTimelineItem::kActionColor;
        EXPECT_EQ(item->Bar->color().r, expected.r);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoTimelineTest,
                         ::testing::Values(TimelineCase{"two", {{0, 10, 0}, {10, 5, 3}}, 14},
                                           TimelineCase{"empty", {}, 0},
                                           // A single one-step segment ends where it starts: a total of 0.
                                           TimelineCase{"one_step", {{0, 1, 2}}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A payload without a value stands for a download that delivered nothing, which is a different
// case from text that cannot be read.
struct DownloadCase {
    const char* name;
    std::optional<std::string> payload;
    bool loads;
};

class FighterAutoDownloadTest : public ::testing::TestWithParam<DownloadCase> {};

TEST_P(FighterAutoDownloadTest, OnlyAControllerJoinsTheListAndCallsBack) {
    // Accept() appends to this list only on success, so a refused payload must leave it empty and
    // the callback silent. The result, the list and the callback have to agree.
    std::vector<std::shared_ptr<FighterAutoController>> owner;
    int calls = 0;
    const auto loaded =
        FighterAutoDownload::Accept(GetParam().payload, 3, owner, [&](const auto&) { ++calls; });
    EXPECT_EQ(loaded != nullptr, GetParam().loads);
    EXPECT_EQ(owner.size(), GetParam().loads ? 1u : 0u);
    EXPECT_EQ(calls, GetParam().loads ? 1 : 0);
    if (loaded) {
        // The 9 comes from the payload. The 3 passed to Accept() must not take its place.
        EXPECT_EQ(loaded->get_FighterId(), 9);
    }
}

// The refused payloads fail in different ways: "notJson" stops in the middle of an object, while
// "wrongMember" is well-formed JSON whose Key is a number where the accepted payload has a string.
INSTANTIATE_TEST_SUITE_P(
    Payloads, FighterAutoDownloadTest,
    ::testing::Values(
        DownloadCase{"missing", std::nullopt, false}, DownloadCase{"empty", std::string(), false},
        DownloadCase{"notJson", std::string("{\"Key\":"), false},
        DownloadCase{"wrongMember", std::string(R"({"Key":1})"), false},
        DownloadCase{"controller",
                     std::string(R"({"Key":"k","DeckId":1,"FighterId":9,"CardIds":[],"MaxClipSeconds":3,)"
                                 R"("MaxGapSeconds":2,"Clips":[]})"),
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// The auto-play panel's lists, built while their objects are inactive (all items at once).
class AutoPlayListsTest : public platform::testing::RuntimeTest {
protected:
    AutoPlayListsTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        AutoTimelineItem::RegisterType(registry);
        AutoNestedListItemView::RegisterType(registry);
    }

    // The object is switched off before the list is added, so a later Show() puts in all items in
    // the same call and tests can count them without ticking. The content parent and the template
    // are set before Setup() runs.
    template <class List, class Item>
    static platform::Ref<List> MakeList(const platform::Ref<Item>& itemTemplate) {
        const auto object = platform::GameObject::Create("List");
        object->SetActive(false);
        const auto list = object->template AddComponent<List>();
        const auto content = platform::GameObject::Create("Content");
        content->transform().SetParent(&object->transform(), false);
        list->ContentParent = &content->transform();
        list->SetTemplate(itemTemplate);
        list->Setup();
        return list;
    }
    // Each call builds a separate object, so two templates are never the same item. The image sits
    // on the item's own object and serves as its bar.
    static platform::Ref<AutoTimelineItem> TimelineTemplate() {
        const auto object = platform::GameObject::Create("Segment");
        object->AddComponent<platform::RectTransform>();
        const auto item = object->AddComponent<AutoTimelineItem>();
        item->Bar = object->AddComponent<platform::Image>();
        return item;
    }
};

TEST_F(AutoPlayListsTest, TheTimelineShowsEachSegmentAsItsShareOfTheTotal) {
    const auto list = MakeList<AutoTimelineListView>(TimelineTemplate());
    list->Show(AutoTimelineTest::Recorded({{0, 10, 0}, {10, 5, 3}}));
    const auto items = list->Items();
    ASSERT_EQ(items.size(), 2u);
    const auto* second = dynamic_cast<const platform::RectTransform*>(&items[1]->transform());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(items[1]->Segment.Kind, 3);
    EXPECT_FLOAT_EQ(second->anchorMin().x, 10.0f / 14.0f);
    EXPECT_FLOAT_EQ(second->anchorMax().x, 14.0f / 14.0f);
    EXPECT_EQ(items[1]->Bar->color().r, AutoTimelineItem::kActionColor.r);
    EXPECT_EQ(items[0]->Bar->color().r, AutoTimelineItem::kIdleColor.r);
    // A controller without a recording empties the timeline.
    list->Show(std::make_shared<FighterAutoController>());
    // The count is read after a frame, when the removed items are gone.
    tick();
    EXPECT_EQ(list->get_Count(), 0);
}

TEST_F(AutoPlayListsTest, ASecondShowWhileTheFirstStillFillsIsIgnored) {
    const auto list = MakeList<AutoTimelineListView>(TimelineTemplate());
    list->gameObject().SetActive(true);  // an active list adds one item a frame
    // Kept in a variable because the test later compares the list's controller with this very
    // object.
    const auto first = AutoTimelineTest::Recorded({{0, 10, 0}, {10, 5, 3}});
    list->Show(first);
    // The first Show() still has items to add at this point. The second is dropped and not queued,
    // so even after five frames the list holds the first controller.
    list->Show(AutoTimelineTest::Recorded({{0, 2, 1}}));
    tick(5);
    EXPECT_EQ(list->get_Controller(), first);
    const auto items = list->Items();
    ASSERT_EQ(items.size(), 2u);
    // The ignored recording has a single segment starting at 0, so a second item starting at 10
    // can only come from the first one.
    EXPECT_EQ(items[1]->Segment.Start, 10);
    const auto* second = dynamic_cast<const platform::RectTransform*>(&items[1]->transform());
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->anchorMin().x, 10.0f / 14.0f);
}

TEST_F(AutoPlayListsTest, TheItemCallbackGetsTheItemAsItsTypeOrNull) {
    const auto list = MakeList<AutoTimelineListView>(TimelineTemplate());
    std::vector<AutoTimelineItem*> heard;
    // OnItem is still unset, so the event has to check for that before calling. The final
    // comparison has two entries, so nothing from this call was kept.
    list->OnItemEvent(*TimelineTemplate());  // no callback yet: nothing to hear
    list->OnItem = [&](AutoTimelineItem* item) { heard.push_back(item); };
    const auto timelineItem = TimelineTemplate();
    const auto otherItem = platform::GameObject::Create("Other")->AddComponent<ListItemView>();
    list->OnItemEvent(*timelineItem);
    // A plain ListItemView is not an AutoTimelineItem. The callback still runs but gets null, so a
    // handler must check its argument.
    list->OnItemEvent(*otherItem);
    EXPECT_EQ(heard, (std::vector<AutoTimelineItem*>{timelineItem.get(), nullptr}));
}

TEST_F(AutoPlayListsTest, ANestedItemListsItsDataSubListWithTheDataAsContext) {
    const auto subTemplate = platform::GameObject::Create("Sample")->AddComponent<ListItemView>();
    // MakeList leaves the nested list inactive, so its count is complete as soon as
    // OnDataChanged() returns.
    const auto nested = MakeList<AutoPlayListView<ListItemView>>(subTemplate);
    const auto item = platform::GameObject::Create("Clip")->AddComponent<AutoNestedListItemView>();
    item->Nested = nested;
    const auto entry = platform::ScriptableObject::CreateInstance<AutoClipEntry>();
    EXPECT_EQ(entry->Index, -1) << "a fresh clip entry has no place yet";
    for (int i = 0; i < 3; ++i)
        entry->SubList.push_back(platform::ScriptableObject::CreateInstance<AutoSegmentEntry>());
    item->SetData(entry);
    // This passes the item's current data to the nested list: the entry itself becomes Context and
    // its SubList becomes the rows. It must follow SetData(), or the nested list would show the
    // earlier entry.
    item->OnDataChanged();
    EXPECT_EQ(nested->Context, entry);
    ASSERT_EQ(nested->get_Count(), 3);
    // Rows keep the order of SubList and refer to the same entry objects, not to copies.
    EXPECT_EQ(nested->ItemAt(2)->Data(), entry->SubList[2]);
    // New data replaces the nested items.
    const auto shorter = platform::ScriptableObject::CreateInstance<AutoClipEntry>();
    // Shares one sub-entry with the first clip. The nested list must drop from three rows to one
    // and not grow to four.
    shorter->SubList.push_back(entry->SubList[0]);
    item->SetData(shorter);
    item->OnDataChanged();
    tick();
    EXPECT_EQ(nested->Context, shorter);
    EXPECT_EQ(nested->get_Count(), 1);
}

TEST_F(BattleFragmentsTest, TheStatusViewShowsTheControllerAndClosesPartsFirst) {
    const auto object = platform::GameObject::Create("Status");
    // The view and its detail both start switched off, so finding them active later shows that the
    // fill turned them on.
    object->SetActive(false);
    const auto view = object->AddComponent<AutoPlayStatusView>();
    view->FighterIdText = platform::GameObject::Create("Id")->AddComponent<platform::Text>();
    view->ClipCountText = platform::GameObject::Create("Clips")->AddComponent<platform::Text>();
    view->Detail = platform::GameObject::Create("Detail");
    view->Detail->SetActive(false);
    view->Gauge = platform::GameObject::Create("Gauge")->AddComponent<AutoPlayGaugeView>();
    auto controller = std::make_shared<FighterAutoController>();
    controller->FighterId = 1204;
    // Three default clips are enough, since the view shows only how many there are.
    controller->Clips.resize(3);
    // FillLater() only packs the view and the controller into a callable. The view stays untouched
    // until that is run, so a fill can be handed over to happen at a later time.
    const auto fill = AutoPlayStatusView::FillLater(view, controller);
    EXPECT_FALSE(view->get_Controller()) << "filled only when called";
    fill();
    EXPECT_EQ(view->get_Controller(), controller);
    EXPECT_EQ(view->FighterIdText->text(), "1204");
    EXPECT_EQ(view->ClipCountText->text(), "3");
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(view->Detail->activeSelf());
    // Closing switches off the detail, the gauge's object and the view's own object. The gauge was
    // created active, so its check shows a real change.
    view->Close();
    EXPECT_FALSE(view->Detail->activeSelf());
    EXPECT_FALSE(view->Gauge->gameObject().activeSelf());
    EXPECT_FALSE(object->activeSelf());
    // A view gone before its fill comes is left alone.
    platform::Object::DestroyImmediate(object);
    // The same callable runs a second time, now with its view destroyed. It has to notice that the
    // view is gone before touching any of its texts.
    EXPECT_NO_THROW(fill());
}

TEST_F(BattleFragmentsTest, TheGaugeStepIsOneSampleOfItsSource) {
    const auto gauge = platform::GameObject::Create("Gauge")->AddComponent<AutoPlayGaugeView>();
    // Before any source is set, one step is the whole gauge.
    EXPECT_FLOAT_EQ(gauge->get_StepFraction(), 1.0f);
    // Four samples give steps of 1/4 = 0.25. A clip with no samples falls back to a full step,
    // which avoids dividing by zero.
    for (const auto& [samples, step] :
         std::vector<std::pair<std::size_t, float>>{{4, 0.25f}, {1, 1.0f}, {0, 1.0f}}) {
        auto clip = std::make_shared<AutoClip>();
        clip->Samples.resize(samples);
        gauge->SetSource(clip);
        EXPECT_FLOAT_EQ(gauge->get_StepFraction(), step) << samples;
    }
    // A null source is accepted and counts as having no samples.
    gauge->SetSource(nullptr);
    EXPECT_FLOAT_EQ(gauge->get_StepFraction(), 1.0f);
}

TEST_F(BattleFragmentsTest, ALoadedPanelClearsThePendingCountKeepsItsViewThenCallsBack) {
    const auto loader = platform::GameObject::Create("Service")->AddComponent<AutoPlayPanelLoader>();
    const auto panel = platform::GameObject::Create("Panel");
    const auto view = panel->AddComponent<AutoPlayStatusView>();
    // Set by hand to stand for one load under way. OnLoaded() is then called directly, with no
    // real loading behind it.
    loader->Pending = 1;
    int done = 0;
    loader->OnLoaded(panel, [&] {
        // The callback may use get_View() at once, so the loader has to store the view before
        // calling it.
        EXPECT_EQ(loader->get_View(), view) << "the view is kept before the callback";
        ++done;
    });
    EXPECT_EQ(loader->Pending, 0);
    EXPECT_EQ(done, 1);
    // An object without the view leaves none kept, and still calls back.
    loader->OnLoaded(platform::GameObject::Create("Other"), [&] { ++done; });
    // The second object replaces the first panel's view with nothing, so a caller never sees a
    // view left over from an earlier load. The callback runs either way and must allow for an
    // empty view.
    EXPECT_FALSE(loader->get_View());
    EXPECT_EQ(done, 2);
}

}  // namespace
