#pragma once
// The start of a pointer test: the input reset, a 1280 x 720 screen, an event system and a rectangle
// "Canvas" stretched over the screen to put the test's graphics in (no Canvas component: the event
// system casts over graphics without one).
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace platform::testing {

inline Ref<RectTransform> PointerScene() {
    Input::Reset();
    Screen::SetResolution(1280, 720);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Ref<RectTransform> canvas = GameObject::Create("Canvas")->AddComponent<RectTransform>();
    canvas->setAnchorMin({0.0f, 0.0f});
    canvas->setAnchorMax({1.0f, 1.0f});
    canvas->setSizeDelta({0.0f, 0.0f});
    canvas->setAnchoredPosition({0.0f, 0.0f});
    return canvas;
}

}  // namespace platform::testing
