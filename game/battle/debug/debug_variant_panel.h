#pragma once
// The launcher's variant picker: told the side it edits, it hands the picked variant back.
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
