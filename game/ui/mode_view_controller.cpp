/*
 * Logs and stores a mode, then passes it to the element group if one is set.
 */
#include "game/ui/mode_view_controller.h"

#include <string>

#include "game/framework/debug_log.h"
#include "platform/core/text_format.h"

void ModeViewController::ApplyMode(std::int32_t mode) {
    DebugLog::Log(platform::Format(kModeFormat, {std::to_string(mode)}));
    mode_ = mode;
    if (Elements) Elements->ApplyToAll(mode);
}
