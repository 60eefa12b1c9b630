#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

// Two overlapping 200 x 100 buttons in the middle of a 1280 x 720 canvas.
class EventSystemTest : public testing::RuntimeTest {
protected:
    EventSystemTest() {
        Screen::SetResolution(1280, 720);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvas->setAnchorMin({0.0f, 0.0f});
        canvas->setAnchorMax({1.0f, 1.0f});
        canvas->setSizeDelta({0.0f, 0.0f});
        canvas->setAnchoredPosition({0.0f, 0.0f});
        below = makeButton("Below", *canvas);
        above = makeButton("Above", *canvas);
    }
    Ref<Button> makeButton(const std::string& name, Transform& parent) {
        Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(&parent, false);
        rect->setSizeDelta({200.0f, 100.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
        rect->gameObject().AddComponent<Graphic>();
        Ref<Button> button = rect->gameObject().AddComponent<Button>();
        button->AddListener([this, name] { clicks += name + ";"; });
        return button;
    }
    void tap(float x, float y) {
        InputInjection::TouchDown(0, x, y);
        tick();
        InputInjection::TouchUp(0, x, y);
        tick();
    }
    Ref<RectTransform> canvas;
    Ref<Button> below;
    Ref<Button> above;
    std::string clicks;
};

TEST_F(EventSystemTest, AClickReachesTheLaterSiblingOnly) {
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "Above;");
    tap(100.0f, 100.0f);  // nothing there
    EXPECT_EQ(clicks, "Above;");
}

TEST_F(EventSystemTest, AGroupThatDoesNotBlockRaycastsLetsTheClickThrough) {
    above->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "Below;");
}

TEST_F(EventSystemTest, AMaskClipsTheButtonsBelowIt) {
    Ref<RectTransform> mask = GameObject::Create("Mask")->AddComponent<RectTransform>();
    mask->SetParent(canvas.get(), false);
    mask->setSizeDelta({100.0f, 100.0f});
    mask->setAnchoredPosition({-50.0f, 0.0f});  // the left half of the buttons
    mask->gameObject().AddComponent<RectMask2D>();
    Ref<Button> clipped = makeButton("Clipped", *mask);
    clipped->transform().setLocalPosition({50.0f, 0.0f, 0.0f});  // centred on the canvas like the others
    tap(600.0f, 360.0f);
    EXPECT_EQ(clicks, "Clipped;");
    tap(700.0f, 360.0f);  // outside the mask
    EXPECT_EQ(clicks, "Clipped;Above;");
}

TEST_F(EventSystemTest, ANonInteractableButtonGetsNoClick) {
    above->setInteractable(false);
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "");
    above->setInteractable(true);
    above->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, "");
}

TEST_F(EventSystemTest, AClickNeedsTheUpOnTheSameButton) {
    InputInjection::TouchDown(0, 640.0f, 360.0f);
    tick();
    InputInjection::TouchUp(0, 100.0f, 100.0f);
    tick();
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(EventSystem::RaycastAll({640.0f, 360.0f}).size(), 2u);
}

}  // namespace
}  // namespace platform
