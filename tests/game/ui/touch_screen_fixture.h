/*
 * Derived tests build rectangles under `root` with MakeRect and touch them with `tap`, which runs
 * the frames itself. Input and the screen resolution are global state, so the constructor sets
 * them up and the destructor puts them back for the next test.
 */
#pragma once
// A 1280 x 720 screen with an event system and a full-screen root rectangle, for tests that tap and
// drag UI through the toolkit's pointer events.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/math/vector2.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

class TouchScreenTest : public platform::testing::RuntimeTest {
protected:
    TouchScreenTest() {
        platform::Input::Reset();
        platform::Screen::SetResolution(1280, 720);
        platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        root = platform::GameObject::Create("Canvas")->AddComponent<platform::RectTransform>();
        // Anchors at opposite corners with a zero size delta make the rectangle exactly as large
        // as its reference area, with no margin.
        root->setAnchorMin({0.0f, 0.0f});
        root->setAnchorMax({1.0f, 1.0f});
        root->setSizeDelta({0.0f, 0.0f});
        root->setAnchoredPosition({0.0f, 0.0f});
    }
    ~TouchScreenTest() override {
        platform::Input::Reset();
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }
    // A rectangle of that size centred in its parent.
    static platform::Ref<platform::RectTransform> MakeRect(const std::string& name,
                                                           platform::Transform& parent,
                                                           const platform::Vector2& size) {
        const auto rect = platform::GameObject::Create(name)->AddComponent<platform::RectTransform>();
        // The parent is set first, so that size and position are then applied relative to it.
        rect->SetParent(&parent, false);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition({0.0f, 0.0f});
        return rect;
    }
    // Press and release fall in separate frames, so the event system sees the finger down before
    // it sees it lifted. Coordinates are screen pixels.
    void tap(float x, float y) {
        platform::InputInjection::TouchDown(0, x, y);
        tick();
        platform::InputInjection::TouchUp(0, x, y);
        tick();
    }

    platform::Ref<platform::RectTransform> root;
};
