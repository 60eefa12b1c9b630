#pragma once
// A marker whose operation writes one fixed line, to see in the log that a scene event fired.
#include "game/framework/base_behaviour.h"
#include "game/framework/debug_log.h"
#include "game/ui/view_part_texts.h"

class LogMarkerComponent : public BaseBehaviour {
public:
    void Mark() const { DebugLog::Log(ViewPartTexts::kLogMarker); }
};
