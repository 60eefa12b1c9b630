// Request names come from battle data: any name is either refused or, joined to the resource
// prefix and normalised, stays below that prefix; the location rules place any name without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_resource_locations.h"
#include "game/battle/bridge/battle_resource_codes.h"
#include "game/battle/resource_name_analysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int entry = data[0] % (BattleResourceCodes::kCount + 1);
    const int32_t type = entry == BattleResourceCodes::kCount ? BattleResourceCodes::kModelCode
                                                              : BattleResourceCodes::Code(entry);
    const std::string_view name(reinterpret_cast<const char*>(data + 1), size - 1);
    (void)ResourceNameAnalysis::Choose(type, name, (data[0] & 0x80) != 0);
    const std::string normal = BattleNativeBridge::NormalizePath(name);
    if (ResourceNameAnalysis::IsRefused(name)) return 0;
    const std::string joined = BattleNativeBridge::NormalizePath(
        std::string(BattleResourceLocations::kResourcePrefix) + std::string(name));
    if (!joined.starts_with(BattleResourceLocations::kResourceMount)) std::abort();
    if (normal == ".." || normal.starts_with("../")) std::abort();
    return 0;
}
