#pragma once
// A test component: a virtual pad with its zones shown, polled every frame, its five flags printed.
#include <memory>

#include "game/ui/gestures/virtual_pad.h"
#include "platform/core/behaviour.h"

class VirtualPadDebugView : public platform::Behaviour {
public:
    static constexpr const char* kCaptions[] = {"Left", "Right", "Up", "A", "B"};

    void OnGUI();

    std::unique_ptr<VirtualPad> Pad;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int guiId_ = 0;
};
