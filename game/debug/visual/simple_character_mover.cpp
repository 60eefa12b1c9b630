/*
 * Looks the controller up again in each update and moves it in the x-z plane; y stays 0.
 */
#include "game/debug/visual/simple_character_mover.h"

#include "game/debug/visual/visual_names.h"
#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/character_controller.h"

void SimpleCharacterMover::Update() {
    const platform::Ref<platform::CharacterController> controller = GetComponent<platform::CharacterController>();
    if (!controller) {
        // The flag is never reset, so one error per instance is the limit.
        if (!reported_) DebugLog::LogError(platform::Format(visual_names::kNoCharacterController, {gameObject().name()}));
        reported_ = true;
        return;
    }
    // With speed 10, a frame of 0.02 s and an axis at 1, the move is 0.2 units.
    const float step = speed * platform::Time::deltaTime();
    controller->Move(platform::Vector3{platform::Input::GetAxis(visual_names::kHorizontalAxis) * step, 0.0f,
                                       platform::Input::GetAxis(visual_names::kVerticalAxis) * step});
}
