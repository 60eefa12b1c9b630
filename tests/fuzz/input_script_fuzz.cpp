// The scripted input file reader and player: any text is a script or a numbered error, and a script
// plays without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input/input.h"
#include "platform/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        platform::InputScript script = platform::InputScript::Parse(text);
        if (script.lastFrame() > 600) return 0;  // playing is linear in frames
        platform::InputScriptPlayer player(std::move(script));
        // The UI lines reach the host whole: a path within the limit, a press length in range.
        player.SetUiHandler([](const platform::InputScriptEntry& entry) {
            if (entry.path.empty() || entry.path.size() > platform::InputScript::kMaxPathLength ||
                !(entry.seconds >= 0.0f && entry.seconds <= platform::InputScript::kMaxPressSeconds))
                __builtin_trap();
        });
        while (!player.finished()) {
            player.Step();
            platform::Input::AdvanceFrame(1.0f / 60.0f);
        }
    } catch (const platform::InputScriptError& error) {
        if (error.line() < 1) __builtin_trap();
    }
    platform::Input::Reset();
    return 0;
}
