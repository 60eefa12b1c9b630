#include "game/debug/components/state_machine_driver.h"

#include "game/debug/components/component_names.h"
#include "platform/core/time.h"
#include "platform/ui/immediate_gui.h"

void StateMachineDriver::Start() {
    context_ = {component_names::kStateMachineContextName, component_names::kStateMachineContextNumber};
    machine_ = std::make_unique<StateMachine<DemoStateContext*>>(&context_, std::make_unique<DemoLogState>());
    machine_->AddState(std::make_unique<DemoIdleState>());
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void StateMachineDriver::Update() {
    if (machine_) machine_->Update(platform::Time::deltaTime());
}

void StateMachineDriver::OnDestroy() {
    if (guiId_ >= 0) platform::ImmediateGui::Cancel(guiId_);
    guiId_ = -1;
}

void StateMachineDriver::OnGUI() {
    if (!machine_ || !isActiveAndEnabled()) return;
    if (platform::GUILayout::Button(component_names::kLogStateButton)) machine_->ChangeState<DemoLogState>();
    if (platform::GUILayout::Button(component_names::kIdleStateButton))
        machine_->ChangeState<DemoIdleState>();
}
