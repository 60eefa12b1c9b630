#pragma once
// The player's segment information; null until it has arrived.
#include "game/backend/playfab/segment_info_record.h"
#include "game/framework/service_locator.h"

class ISegmentInfoSource : public virtual Service {
public:
    virtual const SegmentInfoRecord* SegmentInfo() const = 0;
};
