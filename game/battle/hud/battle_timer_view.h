#pragma once
// The round timer: two digit images, a warning animation from 10 s down, a no-limit object for rounds
// without a time limit, and an alternate object shown in place of the digits.
#include <array>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class BattleTimerView : public platform::Behaviour {
public:
    std::array<std::string, 10> DigitSprites{};
    platform::Ref<platform::GameObject> TensObject;
    platform::Ref<platform::Image> Tens;
    platform::Ref<platform::GameObject> OnesObject;
    platform::Ref<platform::Image> Ones;
    platform::Ref<platform::GameObject> NoLimitObject;
    platform::Ref<platform::GameObject> AlternateObject;
    platform::Ref<platform::Animator> Animator;

    void Awake() override;
    // Redraws only when the time differs from the one shown.
    void SetTime(float seconds);
    // A negative time (no limit) shows the no-limit object. NaN is ignored.
    void Redraw(float seconds);
    float GetTime() const { return time_; }
    void SetAlternate(bool alternate);
    bool get_Alternate() const { return alternate_; }
    bool get_Warned() const { return warned_; }

private:
    float time_ = 99.0f;
    bool alternate_ = false;
    bool warned_ = false;
};
