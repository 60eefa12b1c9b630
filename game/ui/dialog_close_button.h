#pragma once
// A dialog's close button: a click closes the dialog it stands in (the nearest DialogBase above it),
// which runs the dialog's close callback and destroys it.
#include <optional>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class DialogCloseButton : public BaseBehaviour {
public:
    // The button on the same object when none is set.
    platform::Ref<platform::Button> Button;

    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<platform::Button::ListenerId> listener_;
};
