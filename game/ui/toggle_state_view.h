#pragma once
// A two-state view: while its state is on it shows the button, otherwise the marker in its place.
// Derived views say what the state is and what a click does.
#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class ToggleStateView : public BaseBehaviour {
public:
    platform::Ref<platform::GameObject> Marker;
    platform::Ref<platform::Button> Button;

    virtual bool IsOn() const = 0;
    virtual void OnClick() = 0;
    // Each switches only what differs from the wanted state.
    virtual void ShowButton();
    virtual void ShowMarker();
    virtual void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Button::ListenerId listener_ = 0;
};
