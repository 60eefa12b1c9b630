#pragma once
// The launcher's variant picker: told the side it edits, it hands the picked variant back. Each of its
// buttons carries a DebugVariantButton: a tap picks that button's variant and closes the panel.
#include <functional>

#include "platform/core/behaviour.h"

class DebugVariantPanel : public platform::Behaviour {
public:
    using Picked = std::function<void(int side, int variant)>;

    void Initialize(int side, Picked callback) {
        side_ = side;
        callback_ = std::move(callback);
    }
    void Choose(int variant) {
        if (callback_) callback_(side_, variant);
    }
    int get_Side() const { return side_; }

private:
    int side_ = 1;
    Picked callback_;
};

class DebugVariantButton : public platform::Behaviour {
public:
    int Variant = 0;

protected:
    // Binds the button on this object to the panel above it.
    void Start() override;
};
