/*
 * Builds a FlowStep sequence of three timed steps and advances it by the frame's delta time; until
 * Build has run, Update does nothing.
 */
#include "game/framework/step_sequence_component.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace {

constexpr const char* kStepNames[] = {"First", "Second", "Third"};

}  // namespace

void StepSequenceComponent::Start() {
    startScale_ = transform().localScale();
    if (BuildAtStart) {
        Build();
    } else {
        StartCoroutine(BuildLater());
    }
}

void StepSequenceComponent::Update() {
    if (sequence_) sequence_->Update(platform::Time::deltaTime());
}

platform::Routine StepSequenceComponent::BuildLater() {
    co_await platform::NextFrame{};
    Build();
}

void StepSequenceComponent::Build() {
    sequence_ = std::make_shared<FlowStep>();
    for (const char* name : kStepNames) {
        // Holds once the step's own time reaches kStepDuration: not at 0.9, but at 1.0.
        sequence_->Then(name, [](FlowStep& step, double) { return kStepDuration <= step.get_Time(); });
        // The captured `name` pointer stays valid, as string literals last for the whole program.
        sequence_->get_LastAdded()->add_Satisfied([this, name](FlowStep&) { completed_.emplace_back(name); });
    }
}
