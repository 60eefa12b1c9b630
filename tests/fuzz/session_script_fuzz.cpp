// The headless game's script reader: any text is a script or an error naming a line of it, and every
// command read back is whole (texts within their limit, numbers finite and in range).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/boot/headless/session_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const SessionScript script = SessionScript::Parse(text);
        int previous = 0;
        for (const SessionScriptLine& line : script.lines()) {
            if (line.line <= previous || line.text.size() > SessionScript::kMaxTextLength) __builtin_trap();
            if (!(line.seconds >= 0.0f && line.seconds <= SessionScript::kMaxSeconds)) __builtin_trap();
            if (!std::isfinite(line.dx) || !std::isfinite(line.dy)) __builtin_trap();
            previous = line.line;
        }
    } catch (const SessionScriptError& error) {
        if (error.line() < 1) __builtin_trap();
    }
    return 0;
}
