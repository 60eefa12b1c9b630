#include "game/framework/flow_step_demo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"

namespace {

platform::Vector3 Lerp(const platform::Vector3& a, const platform::Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Whole seconds left, halves to even.
int SecondsLeft(float duration, double time) {
    return static_cast<int>(std::nearbyint(duration - std::min(time, static_cast<double>(duration))));
}

}  // namespace

void FlowStepDemo::Start() {
    if (Pulse) savedPulseScale_ = Pulse->transform().localScale();
    if (UseCoroutine) {
        StartCoroutine(Animate());
        return;
    }
    root_ = std::make_shared<FlowStep>();
    AppendChain();
}

void FlowStepDemo::Update() {
    if (root_) root_->Update(platform::Time::smoothDeltaTime());
}

bool FlowStepDemo::MoveStep(const platform::Transform& from, const platform::Transform& to, float duration,
                            double time) const {
    const float fraction =
        duration > 0.0f ? std::clamp(static_cast<float>(std::min(time, static_cast<double>(duration))) / duration, 0.0f, 1.0f)
                        : 1.0f;
    if (Mover) Mover->transform().setPosition(Lerp(from.position(), to.position(), fraction));
    return duration <= time;
}

void FlowStepDemo::ShowCountdown(double time) const {
    if (Label) Label->setText(kCountdownPrefix + std::to_string(SecondsLeft(FirstDuration, time)));
}

bool FlowStepDemo::ShrinkPulse(float dt) const {
    if (!Pulse) return true;
    platform::Transform& pulse = Pulse->transform();
    platform::Vector3 scale = pulse.localScale();
    scale = {scale.x - dt, scale.y - dt, scale.z - dt};
    if (scale.x <= 1.0f) scale = platform::Vector3::one();
    pulse.setLocalScale(scale);
    return scale == platform::Vector3::one();
}

void FlowStepDemo::EndPulse() const {
    if (Pulse) {
        Pulse->transform().setLocalScale(savedPulseScale_);
        Pulse->SetActive(false);
    }
    if (Mover) Mover->SetActive(false);
}

void FlowStepDemo::ResetMover() const {
    if (!Mover) return;
    Mover->SetActive(true);
    if (StartAnchor) Mover->transform().setPosition(StartAnchor->position());
}

void FlowStepDemo::AppendChain() {
    if (!StartAnchor || !MiddleAnchor || !EndAnchor) return;
    FlowStep& root = *root_;

    root.Then("Group");
    FlowStep& group = *root.get_LastAdded();
    group.Spawn("MoveToMiddle", [this](FlowStep& step, double) {
        return MoveStep(*StartAnchor, *MiddleAnchor, FirstDuration, step.get_Time());
    });
    group.Then("Countdown", [this](FlowStep& step, double) {
        ShowCountdown(step.get_Time());
        return FirstDuration <= step.get_Time();
    });
    FlowStep& countdown = *group.get_LastAdded();
    countdown.set_PollInterval(1.0);
    countdown.add_Started([this](FlowStep& step) { ShowCountdown(step.get_Time()); });

    root.Then("MoveToEnd", [this](FlowStep& step, double) {
        return MoveStep(*MiddleAnchor, *EndAnchor, SecondDuration, step.get_Time());
    });

    root.Then("Pulse", [this](FlowStep&, double dt) { return ShrinkPulse(static_cast<float>(dt)); });
    FlowStep& pulse = *root.get_LastAdded();
    pulse.add_Started([this](FlowStep&) {
        if (Pulse) Pulse->SetActive(true);
    });
    pulse.add_Satisfied([this](FlowStep&) { EndPulse(); });

    root.Then("Wait", [this](FlowStep& step, double) { return WaitDuration <= step.get_Time(); });
    root.get_LastAdded()->add_Satisfied([this](FlowStep&) {
        ResetMover();
        AppendChain();
    });
}

platform::Routine FlowStepDemo::Animate() {
    Stage stage = Stage::MoveWithCountdown;
    double time = 0.0;
    int shown = -1;
    while (StartAnchor && MiddleAnchor && EndAnchor) {
        co_await platform::NextFrame();
        const float dt = platform::Time::smoothDeltaTime();
        time += dt;
        switch (stage) {
            case Stage::MoveWithCountdown: {
                const int left = SecondsLeft(FirstDuration, time);
                if (left != shown && Label) Label->setText(kCountdownPrefix + std::to_string(left));
                shown = left;
                if (MoveStep(*StartAnchor, *MiddleAnchor, FirstDuration, time)) {
                    stage = Stage::Move;
                    time = 0.0;
                }
                break;
            }
            case Stage::Move:
                if (MoveStep(*MiddleAnchor, *EndAnchor, SecondDuration, time)) {
                    stage = Stage::Pulse;
                    if (Pulse) Pulse->SetActive(true);
                }
                break;
            case Stage::Pulse:
                if (ShrinkPulse(dt)) {
                    EndPulse();
                    stage = Stage::Reset;
                    time = 0.0;
                }
                break;
            case Stage::Reset:
                if (WaitDuration <= time) {
                    ResetMover();
                    stage = Stage::Restart;
                }
                break;
            case Stage::Restart:
                stage = Stage::MoveWithCountdown;
                time = 0.0;
                shown = -1;
                break;
        }
    }
}
