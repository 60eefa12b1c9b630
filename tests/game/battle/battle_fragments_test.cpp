#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/auto_timeline_item.h"
#include "game/battle/battle_hud.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/fighter_auto_download.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class BattleFragmentsTest : public platform::testing::RuntimeTest {};

TEST_F(BattleFragmentsTest, HudElementsAreInactiveCopiesAndSlotTwoStaysEmpty) {
    const auto hud = platform::GameObject::Create("Hud")->AddComponent<BattleHud>();
    const auto container = platform::GameObject::Create("Container");
    hud->set_Container(&container->transform());
    for (std::size_t slot = 0; slot < BattleHud::kSlotCount; ++slot)
        hud->get_Sources()[slot] = platform::GameObject::Create("Source" + std::to_string(slot));
    hud->Setup("setup");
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
    EXPECT_THROW(hud->CreateElement(hud->get_Sources()[0], BattleHud::kSlotCount), std::out_of_range);
}

struct TimelineCase {
    const char* name;
    std::vector<AutoSegment> segments;
    int32_t total;
};

class AutoTimelineTest : public platform::testing::RuntimeTest,
                         public ::testing::WithParamInterface<TimelineCase> {
protected:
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
    EXPECT_EQ(controller->TotalLength(), c.total);
    const std::vector<AutoSegment> segments = controller->Segments();
    ASSERT_EQ(segments.size(), c.segments.size());
    for (const AutoSegment& segment : segments) {
        const auto object = platform::GameObject::Create("Item");
        object->AddComponent<platform::RectTransform>();
        const auto item = object->AddComponent<AutoTimelineItem>();
        item->Bar = object->AddComponent<platform::Image>();
        item->Segment = segment;
        item->Layout(controller->TotalLength());
        const auto* placed = dynamic_cast<const platform::RectTransform*>(&object->transform());
        ASSERT_NE(placed, nullptr);
        const float total = static_cast<float>(c.total);
        EXPECT_FLOAT_EQ(placed->anchorMin().x, c.total ? segment.Start / total : 0.0f);
        EXPECT_FLOAT_EQ(placed->anchorMax().x, c.total ? segment.End() / total : 0.0f);
        EXPECT_EQ(placed->anchorMin().y, 0.0f);
        EXPECT_EQ(placed->anchorMax().y, 1.0f);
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

struct DownloadCase {
    const char* name;
    std::optional<std::string> payload;
    bool loads;
};

class FighterAutoDownloadTest : public ::testing::TestWithParam<DownloadCase> {};

TEST_P(FighterAutoDownloadTest, OnlyAControllerJoinsTheListAndCallsBack) {
    std::vector<std::shared_ptr<FighterAutoController>> owner;
    int calls = 0;
    const auto loaded =
        FighterAutoDownload::Accept(GetParam().payload, 3, owner, [&](const auto&) { ++calls; });
    EXPECT_EQ(loaded != nullptr, GetParam().loads);
    EXPECT_EQ(owner.size(), GetParam().loads ? 1u : 0u);
    EXPECT_EQ(calls, GetParam().loads ? 1 : 0);
    if (loaded) {
        EXPECT_EQ(loaded->get_FighterId(), 9);
    }
}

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

}  // namespace
