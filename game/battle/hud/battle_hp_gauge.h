#pragma once
// The HP gauge: the front fill shows the target at once, the back (damage) fill trails behind it and
// falls after a delay, by a step per frame; two level images show the fighter's grade.
#include <array>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class BattleHpGauge : public platform::Behaviour {
public:
    static constexpr int kLevelCount = 4;

    float Delay = 0.5f;
    float Step = 0.01f;
    platform::Ref<platform::Image> Front;
    platform::Ref<platform::Image> Back;
    std::array<platform::Ref<platform::Image>, 2> LevelImages{};
    std::array<std::string, kLevelCount * 2> LevelSprites{};

    // Clamped to 0-1; a new value restarts the delay. NaN is ignored: it would differ every frame.
    void SetTarget(float ratio);
    float GetTarget() const { return target_; }
    float get_Trail() const { return trail_; }
    float get_Countdown() const { return countdown_; }
    // Grade to level (below 2 -> 0, else grade - 1), clamped to the four levels with a warning.
    void SetLevel(int grade);
    int get_Level() const { return level_; }
    // One frame of the trail with the frame's unscaled time.
    void Tick(float unscaledDelta);

    void Update() override;

private:
    float target_ = 1.0f;
    float trail_ = 1.0f;
    float countdown_ = 0.0f;
    int level_ = 0;
};
