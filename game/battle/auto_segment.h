#pragma once
// One stretch of an auto-play recording as the timeline shows it: the step it starts at, how many
// steps it lasts and its kind (the input word held).
#include <cstdint>

struct AutoSegment {
    int32_t Start = 0;
    int32_t Length = 0;
    int32_t Kind = 0;

    int32_t End() const { return Start + Length - 1; }
};
