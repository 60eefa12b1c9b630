// The card number of a sprite name: any name gives none or a number of three digits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/battle/debug/battle_hud_preview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const auto number = BattleHudPreview::ParseCardNumber(name);
    if (number && (*number < 0 || *number > 999 || size < 18)) std::abort();
    return 0;
}
