// The build-information markup: any bytes either read as a tree within the depth bound or are refused
// with a reason, and the launcher's line is then the default text or a formatted one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/battle/debug/build_info_markup.h"
#include "game/battle/debug/debug_battle_launcher.h"
#include "game/battle/debug/debug_battle_names.h"

namespace {

int Depth(const MarkupNode& node) {
    int deepest = 0;
    for (const MarkupNode& child : node.Children) deepest = std::max(deepest, Depth(child));
    return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto root = BuildInfoMarkup::Parse(text, &error);
    if (root) {
        if (Depth(*root) > BuildInfoMarkup::kMaxDepth || root->Name.empty()) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    const std::string line = DebugBattleLauncher::BuildInfoText(text);
    if (!root && line != DebugBattleNames::kBuildInfoDefault) std::abort();
    return 0;
}
