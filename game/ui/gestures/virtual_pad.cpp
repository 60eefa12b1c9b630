/*
 * Builds five recognisers once, registers them with the gesture layer and afterwards only reads
 * them. Four flags are sampled from recogniser states after each touch update, while button A's
 * flag is set by its Selected event during that update. The zone sizes are used up in the
 * constructor, so changing ZoneWidth or ZoneHeight later moves nothing.
 */
#include "game/ui/gestures/virtual_pad.h"

#include "game/ui/gestures/gesture_input.h"
#include "game/ui/gestures/gesture_texts.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/primitive_prefab.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"

namespace {

constexpr float kWideAspect = 1.7f;

}  // namespace

VirtualPad::VirtualPad() {
    if (platform::Ref<platform::Camera> camera = platform::Camera::main()) {
        const float aspect = camera->aspect();
        // Narrower screens shrink the zones in proportion: at an aspect of 1.36 the factor is 0.8,
        // so 24 by 30 becomes 19.2 by 24. Without a main camera the sizes stay as they are.
        if (aspect < kWideAspect) {
            ZoneHeight *= aspect / kWideAspect;
            ZoneWidth *= aspect / kWideAspect;
        }
    }
    const float w = ZoneWidth;
    const float h = ZoneHeight;
    const float design = GestureInput::Instance()->DesignResolution().x;
    left_ = std::make_shared<AreaTouchRecognizer>(GestureRect(0, 0, w, h));
    right_ = std::make_shared<AreaTouchRecognizer>(GestureRect(w + 1, 0, w, h));
    // Spans both lower zones and the gap of 1 between them. At full size it runs from height 21 to
    // 41 while the others end at 30, so a finger between 21 and 30 can hold up together with left
    // or right.
    up_ = std::make_shared<AreaTouchRecognizer>(GestureRect(0, 0.7f * h, 2 * w + 1, 20));
    GestureInput::AddRecognizer(left_);
    GestureInput::AddRecognizer(right_);
    GestureInput::AddRecognizer(up_);
    // An expansion of 0 makes both frames equal, so a press on A does not spread over B, its
    // direct neighbour.
    buttonA_ = std::make_shared<TouchButtonRecognizer>(GestureRect(design - 2 * w, 0, w, h), 0.0f);
    buttonA_->Selected.Add([this](TouchButtonRecognizer&) { ButtonAPressed = true; });
    GestureInput::AddRecognizer(buttonA_);
    buttonB_ = std::make_shared<TouchButtonRecognizer>(GestureRect(design - w, 0, w, h), 0.0f);
    GestureInput::AddRecognizer(buttonB_);
}

VirtualPad::~VirtualPad() {
    // The handler holds a bare pointer to this pad, and the registered button can outlive it.
    buttonA_->Selected.Clear();
}

void VirtualPad::Poll() {
    // Has to come before UpdateTouches, which may set ButtonAPressed through the handler; clearing
    // afterwards would lose the press.
    LeftPressed = UpPressed = RightPressed = ButtonAPressed = ButtonBPressed = false;
    GestureInput::UpdateTouches();
    // True for as long as the zone stays recognised, so these flags last over many polls, unlike
    // A's.
    const auto held = [](const GestureRecognizer& r) {
        return r.State == GestureRecognizerState::RecognizedContinuing;
    };
    LeftPressed = held(*left_);
    RightPressed = held(*right_);
    UpPressed = held(*up_);
    ButtonBPressed = held(*buttonB_);
}

void VirtualPad::ShowZones() const {
    platform::Ref<platform::Camera> camera = platform::Camera::main();
    if (!camera) return;
    const platform::Vector2 units = GestureInput::Instance()->PixelsToUnits();
    struct Zone {
        GestureRect rect;
        platform::Color color;
    };
    const Zone zones[] = {{LeftZone(), {0, 1, 0, 0.2f}},
                          {RightZone(), {0, 1, 0, 0.2f}},
                          {UpZone(), {1, 1, 1, 0.2f}},
                          {ButtonAZone(), {0, 1, 1, 0.2f}},
                          {ButtonBZone(), {1, 0, 1, 0.2f}}};
    const platform::Ref<platform::Shader> shader = platform::Shader::Find(gesture_texts::kPadShaderName);
    for (const Zone& zone : zones) {
        const platform::Vector2 centre = zone.rect.Center();
        platform::Vector3 at = camera->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
        // Puts the quad on the z = 0 plane, whatever depth the camera conversion gave.
        at.z = 0.0f;
        platform::Ref<platform::GameObject> quad =
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Quad).Instantiate();
        if (!quad) continue;
        quad->transform().setPosition(at);
        if (platform::Ref<platform::MeshRenderer> renderer = quad->GetComponent<platform::MeshRenderer>()) {
            // Each quad gets a material of its own, since a common one would give all zones the
            // last colour.
            platform::Ref<platform::Material> material = platform::Material::Create(shader);
            material->setColor(zone.color);
            renderer->setSharedMaterial(material);
        }
        // Rectangle size times units per pixel: a width of 24 at 0.01 units per pixel scales the
        // quad to 0.24.
        quad->transform().setLocalScale({units.x * zone.rect.Width, units.y * zone.rect.Height, 0.0f});
    }
}
