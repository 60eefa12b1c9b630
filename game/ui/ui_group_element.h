#pragma once

// What an element of a UiElementGroup implements; the group calls these in this order when it adds it.

class AnimatedPanel;

namespace platform {
class RectTransform;
}

class UiGroupElement {
public:
    virtual ~UiGroupElement() = default;
    virtual void InitializeElement() = 0;
    virtual void SetMode(int mode) = 0;
    virtual void SetAnchor(platform::RectTransform* anchor) = 0;
    virtual AnimatedPanel* GetPanel() = 0;
    // The group's state; an element whose mode is fixed when it is added shows itself for its own.
    virtual void ApplyState(int state) { SetMode(state); }
};
