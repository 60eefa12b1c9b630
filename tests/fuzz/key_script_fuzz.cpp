// Key scripts of any text are refused or read: never a crash, and a script that reads holds, on
// every frame, exactly the keys of the entries that cover it.
#include <cstdint>
#include <string>
#include <string_view>

#include "../../apps/battle_runner_keys.h"

namespace {

uint32_t coveredWord(const BattleRunner::KeyScript& script, int64_t frame) {
    uint32_t word = 0;
    for (const auto& entry : script.entries()) {
        if (frame >= entry.first && frame <= entry.last) word |= entry.word;
    }
    return word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<BattleRunner::KeyScript> script = BattleRunner::KeyScript::parse(text, error);
    if (!script) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // Every entry's edges and a few frames around them; brute force keeps to small scripts.
    if (script->entries().size() > 64) return 0;
    for (const auto& entry : script->entries()) {
        if (entry.first < 0 || entry.last < entry.first || entry.last > BattleRunner::KeyScript::kMaxFrame) {
            __builtin_trap();
        }
        for (int64_t frame : {entry.first - 1, entry.first, entry.last, entry.last + 1}) {
            if (script->wordAt(frame) != coveredWord(*script, frame)) __builtin_trap();
        }
    }
    return 0;
}
