#pragma once
// A number drawn with digit images. In the fixed-width mode (the default) every image is a slot and the
// number sits right-aligned on the last image; in any other mode it takes as many slots as it has
// digits from the first image on. Leading zeros are hidden unless asked for; the value saturates at
// the largest the slots can show.
#include <array>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class DigitNumberView : public platform::Behaviour {
public:
    static constexpr int kFixedWidth = 2;
    // Digit counts past this do not fit an int's range of shown values.
    static constexpr int kMaxWidth = 9;

    std::array<std::string, 10> DigitSprites{};
    // Most significant first: slot i of N is Digits[N - 1 - i].
    std::vector<platform::Ref<platform::Image>> Digits;
    bool ShowLeadingZeros = false;
    int WidthMode = kFixedWidth;

    void SetValue(int value);
    // The value as shown: 0 for a negative one or without images, saturated at all nines.
    int get_Value() const { return value_; }

private:
    int value_ = -1;
};
