// Auto-play records come from preferences and from other players' uploads: any text loads as a
// controller or as none, and what loads writes a record that loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/battle/fighter_auto_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto controller = FighterAutoController::FromRecordText(text);
    if (!controller) return 0;
    // Choosing and replaying a loaded clip reads only what it holds.
    controller->set_Situation(std::make_shared<AutoSituation>());
    controller->get_Situation()->OwnFlags.assign(size % 97, true);
    controller->set_Mode(FighterAutoController::kReplay);
    for (int step = 0; step < 8; ++step) {
        if (!controller->IsReplaying()) controller->UpdatePause(0.0f, 1.0f / 60.0f);
        (void)controller->ReplayInput(1.0f / 60.0f);
    }
    const auto again = FighterAutoController::FromRecordText(controller->ToRecordText());
    if (!again || again->ToJson() != controller->ToJson()) std::abort();
    return 0;
}
