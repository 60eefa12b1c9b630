#include "game/ui/digit_number_view.h"

#include <algorithm>

void DigitNumberView::SetValue(int value) {
    int largest = 0;
    for (std::size_t i = 0; i < Digits.size() && largest < 100000000; ++i) largest = largest * 10 + 9;
    value_ = std::clamp(value, 0, largest);
    int rest = value_;
    for (std::size_t i = Digits.size(); i-- > 0;) {
        const platform::Ref<platform::Image>& image = Digits[i];
        const bool leading = rest == 0 && i + 1 < Digits.size();
        if (image) {
            image->setSprite(DigitSprites[static_cast<std::size_t>(rest % 10)]);
            image->setEnabled(!leading || ShowLeadingZeros);
        }
        rest /= 10;
    }
}
