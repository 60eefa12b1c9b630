/*
 * Splits a number into decimal digits and puts one on each image, most significant first. SetValue
 * picks the width, caps the value to it, then walks the images with a divisor that shrinks tenfold
 * per slot.
 */
#include "game/ui/digit_number_view.h"

#include <algorithm>

namespace {

int DigitCount(int value) {
    int count = 1;
    for (long long bound = 10; value >= bound && count < DigitNumberView::kMaxWidth; bound *= 10) ++count;
    return count;
}

int PowerOfTen(int exponent) {
    int power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

}  // namespace

void DigitNumberView::SetValue(int value) {
    const int slots = static_cast<int>(Digits.size());
    value_ = 0;
    if (slots < 1) return;
    const int digits = value < 0 ? 1 : DigitCount(value);
    const int width =
        std::min(ShowLeadingZeros || WidthMode == kFixedWidth ? slots : std::min(digits, slots), kMaxWidth);
    const int limit = PowerOfTen(width);
    // Three slots give a limit of 1000, so 1234 is shown as 999.
    int rest = value < 0 ? 0 : std::min(value, limit - 1);
    value_ = rest;
    int divisor = limit / 10;
    bool shownOne = false;
    // From slot N - 1 (the first image) down to slot 0; a hidden leading zero still takes its slot.
    for (const platform::Ref<platform::Image>& image : Digits) {
        // The divisor reaches 0 after the units digit; images beyond that are switched off.
        if (divisor == 0) {
            if (image) image->setEnabled(false);
            continue;
        }
        const int digit = rest / divisor;
        rest %= divisor;
        // With three slots 45 hides its leading zero, while 405 keeps the middle one because a
        // digit was already shown. The units digit is shown even for 0.
        const bool shown = digit > 0 || ShowLeadingZeros || divisor == 1 || shownOne;
        divisor /= 10;
        shownOne = shownOne || shown;
        if (!image) continue;
        if (shown) image->setSprite(DigitSprites[static_cast<std::size_t>(digit)]);
        image->setEnabled(shown);
    }
}
