#pragma once
// A number drawn with digit images, the last image the ones digit. Leading zeros are hidden unless
// asked for; the value is clamped to the largest the images can show.
#include <array>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class DigitNumberView : public platform::Behaviour {
public:
    std::array<std::string, 10> DigitSprites{};
    // Most significant first.
    std::vector<platform::Ref<platform::Image>> Digits;
    bool ShowLeadingZeros = false;

    void SetValue(int value);
    int get_Value() const { return value_; }

private:
    int value_ = -1;
};
