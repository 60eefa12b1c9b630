#pragma once
// Runs a two-state test machine every frame and switches it from two immediate-mode buttons.
#include <memory>

#include "game/debug/visual/demo_log_state.h"
#include "game/framework/state_machine.h"
#include "platform/core/behaviour.h"

// The machine's second state: it does nothing on entering, leaving or per frame.
class DemoIdleState : public State<DemoStateContext*> {};

class StateMachineDriver : public platform::Behaviour {
public:
    StateMachine<DemoStateContext*>* machine() const { return machine_.get(); }
    const DemoStateContext& context() const { return context_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGUI();

    DemoStateContext context_;
    std::unique_ptr<StateMachine<DemoStateContext*>> machine_;
    int guiId_ = -1;
};
