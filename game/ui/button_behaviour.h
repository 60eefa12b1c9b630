#pragma once
// A component that acts on its button's click; the button is the one on its object unless assigned.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class ButtonBehaviour : public BaseBehaviour {
public:
    platform::Ref<platform::Button> Button;

    virtual void OnClick() = 0;

protected:
    void Awake() override;
    // The button may outlive this component: its handler goes with it.
    void OnDestroy() override;

private:
    platform::Button::ListenerId listener_ = 0;
};
