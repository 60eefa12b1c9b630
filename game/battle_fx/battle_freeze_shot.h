#pragma once
// Freezes the battle for a moment around a shot: the root's camera takes the presentation's pose,
// aimed halfway to a focus object, and the game stands still (time scale 0) from the 2nd to the 30th
// rendered frame; then everything is put back and the shot's objects go.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class BattleFreezeShot : public BaseBehaviour {
public:
    static constexpr float kFreezeFrame = 2.0f;
    static constexpr float kLastFrozenFrame = 30.0f;

    float frame() const { return frame_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Finish();

    platform::Ref<platform::Behaviour> presentation_;
    float frame_ = 0.0f;
    bool finished_ = false;
};
