#pragma once
// Padding in whole pixels, one value per edge: the layout groups and the immediate-mode styles share it.

namespace platform {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

}  // namespace platform
