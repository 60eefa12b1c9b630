// The auto-play inspection panel: the opponent's controller and its replayed clip, the sample texts
// and the sample bars on the clip's time line.
#include "game/battle/fighter_auto_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/data/fighter_data_fixture.h"
#include "tests/support/auto_play_match.h"

namespace {

AutoSample Sample(int32_t input, int32_t startFrame, int32_t frames, int32_t card = -1) {
    AutoSample sample;
    sample.Input = input;
    sample.StartFrame = startFrame;
    sample.Frames = frames;
    sample.StartTime = static_cast<float>(startFrame) / 60.0f;
    sample.Duration = static_cast<float>(frames) / 60.0f;
    sample.CardId = card;
    return sample;
}

struct LabelCase {
    int32_t input;
    std::string label;
};

class AutoSampleLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(AutoSampleLabelTest, TheFirstKindSharingABitNamesTheSample) {
    EXPECT_EQ(AutoSampleItemView::ActionName(GetParam().input), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Inputs, AutoSampleLabelTest,
                         testing::Values(LabelCase{0x20000, "Button"}, LabelCase{8, "Swipe forward"},
                                         LabelCase{0x20, "Attack"}, LabelCase{0x2000, "Guard"},
                                         LabelCase{0x1, "1"}, LabelCase{0, "0"}));

class FighterAutoViewTest : public FighterDataTest {
protected:
    FighterAutoViewTest() {
        AddRarity(2);
        definition = AddFighter(1001, 2, 100);
        panel = platform::GameObject::Create("Panel");
        view = panel->AddComponent<FighterAutoView>();
        view->IdlePanel = platform::GameObject::Create("Idle");
        view->ControllerPanel = platform::GameObject::Create("Controller");
        view->FighterIdText = panel->AddComponent<platform::Text>();
        auto clipObject = platform::GameObject::Create("Clip");
        view->CurrentClip = clipObject->AddComponent<AutoClipItemView>();
        view->CurrentClip->Gauge = clipObject->AddComponent<platform::Image>();
        view->CurrentClip->IndexText = platform::GameObject::Create("Index")->AddComponent<platform::Text>();

        controller = std::make_shared<FighterAutoController>();
        controller->set_FighterId(1001);
        for (int i = 0; i < 3; ++i) {
            auto clip = std::make_shared<AutoClip>();
            clip->Samples = {Sample(0x20, 0, 30), Sample(0, 30, 30)};
            // A clip without its starting situation is dropped when the battle starts.
            clip->Situation = std::make_shared<AutoSituation>();
            controller->Clips.push_back(clip);
        }
        match = MatchReplayingOpponent(definition, controller);
    }

    std::shared_ptr<FighterDefinition> definition;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<FighterAutoView> view;
    std::shared_ptr<FighterAutoController> controller;
    std::shared_ptr<BattlePlayerControllers> match;
};

TEST_F(FighterAutoViewTest, TheOpponentsControllerAndItsReplayedClipAreShown) {
    view->Refresh(nullptr);
    EXPECT_TRUE(view->IdlePanel->activeSelf());
    EXPECT_FALSE(view->ControllerPanel->activeSelf());

    controller->CurrentClip = controller->Clips[2];
    controller->CurrentClip->Time = 0.25f;
    view->Refresh(match);
    EXPECT_EQ(view->get_Controller(), controller);
    EXPECT_EQ(view->FighterIdText->text(), "1001");
    EXPECT_TRUE(view->ControllerPanel->activeSelf());
    EXPECT_EQ(view->CurrentClip->get_Clip(), controller->Clips[2]);
    EXPECT_EQ(view->CurrentClip->IndexText->text(), "2");
    EXPECT_FLOAT_EQ(view->CurrentClip->Gauge->fillAmount(), 0.25f);

    // A clip past its end fills the gauge, not more.
    controller->CurrentClip->Time = 0.99f;
    view->Refresh(match);
    EXPECT_FLOAT_EQ(view->CurrentClip->Gauge->fillAmount(), 0.99f);
}

TEST_F(FighterAutoViewTest, TheViewerModeKeepsTheIdlePanel) {
    match->set_MatchMode(FighterAutoView::kViewerMode);
    view->SetMatch(match);
    EXPECT_TRUE(view->IdlePanel->activeSelf());
    view->HideAll();
    EXPECT_FALSE(view->IdlePanel->activeSelf());
    EXPECT_FALSE(view->ControllerPanel->activeSelf());
}

TEST_F(FighterAutoViewTest, ASampleBarSpansItsFramesOfTheClipsLastFrame) {
    auto barObject = platform::GameObject::Create("Bar");
    auto bar = barObject->AddComponent<AutoSampleBarItemView>();
    bar->Rect = barObject->AddComponent<platform::RectTransform>();
    bar->Bar = barObject->AddComponent<platform::Image>();
    // A clip of frames 0-119: n = 119.
    bar->SetSample(Sample(0x20, 30, 60, 4), 119);
    EXPECT_FLOAT_EQ(bar->Rect->anchorMin().x, 30.0f / 119.0f);
    EXPECT_FLOAT_EQ(bar->Rect->anchorMax().x, 89.0f / 119.0f);
    EXPECT_EQ(bar->Rect->anchorMin().y, 0.0f);
    EXPECT_EQ(bar->Rect->anchorMax().y, 1.0f);
    EXPECT_EQ(bar->Bar->color(), bar->CardColor);
    bar->SetSample(Sample(0, 0, 1), 0);
    EXPECT_EQ(bar->Rect->anchorMax().x, 0.0f);
    EXPECT_EQ(bar->Bar->color(), bar->NoCardColor);
}

TEST_F(FighterAutoViewTest, ASampleShowsItsTimesAndNoneEmptiesTheTexts) {
    auto item = panel->AddComponent<AutoSampleItemView>();
    item->ActionText = platform::GameObject::Create("A")->AddComponent<platform::Text>();
    item->StartText = platform::GameObject::Create("S")->AddComponent<platform::Text>();
    item->EndText = platform::GameObject::Create("E")->AddComponent<platform::Text>();
    const AutoSample sample = Sample(0x20000, 30, 90);
    item->SetSample(&sample);
    EXPECT_EQ(item->ActionText->text(), "Button");
    EXPECT_EQ(item->StartText->text(), "0.50");
    EXPECT_EQ(item->EndText->text(), "2.00");
    item->SetSample(nullptr);
    EXPECT_EQ(item->ActionText->text(), "");
    EXPECT_EQ(item->EndText->text(), "");
}

}  // namespace
