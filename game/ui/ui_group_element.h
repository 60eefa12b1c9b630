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
};
