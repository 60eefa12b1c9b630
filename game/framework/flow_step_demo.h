#pragma once
// Shows flow steps at work: an object moves from a start anchor to a middle one while a label counts
// down, moves on to an end anchor, a second object pulses, and after a wait it all starts again. The
// same animation also runs as a coroutine, for comparison.
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/framework/flow_step.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"
#include "platform/ui/text.h"

class FlowStepDemo : public BaseBehaviour {
public:
    static constexpr const char* kCountdownPrefix = "Next move in ";

    platform::Ref<platform::Transform> StartAnchor;
    platform::Ref<platform::Transform> MiddleAnchor;
    platform::Ref<platform::Transform> EndAnchor;
    platform::Ref<platform::GameObject> Mover;
    platform::Ref<platform::GameObject> Pulse;
    platform::Ref<platform::Text> Label;
    float FirstDuration = 2.0f;
    float SecondDuration = 1.0f;
    float WaitDuration = 1.0f;
    // Runs the coroutine form instead of the steps.
    bool UseCoroutine = false;

    const FlowStep::Ptr& root() const { return root_; }

protected:
    void Start() override;
    void Update() override;

private:
    enum class Stage { MoveWithCountdown, Move, Pulse, Reset, Restart };

    void AppendChain();
    bool MoveStep(const platform::Transform& from, const platform::Transform& to, float duration, double time) const;
    void ShowCountdown(double time) const;
    bool ShrinkPulse(float dt) const;
    void EndPulse() const;
    void ResetMover() const;
    platform::Routine Animate();

    FlowStep::Ptr root_;
    platform::Vector3 savedPulseScale_ = platform::Vector3::one();
};
