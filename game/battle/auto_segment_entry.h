#pragma once
// A timeline segment as list data.
#include "game/battle/auto_segment.h"
#include "platform/core/scriptable_object.h"

class AutoSegmentEntry : public platform::ScriptableObject {
public:
    AutoSegment Segment;
};
