// Downloaded auto-play controllers are other players' texts: any payload either joins the list as a
// controller that writes itself back the same, or adds nothing and calls nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/fighter_auto_controller.h"
#include "game/battle/fighter_auto_download.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::string> payload(std::in_place, reinterpret_cast<const char*>(data), size);
    std::vector<std::shared_ptr<FighterAutoController>> owner;
    int calls = 0;
    const auto loaded = FighterAutoDownload::Accept(payload, 7, owner, [&](const auto&) { ++calls; });
    if ((loaded != nullptr) != (owner.size() == 1) || calls != static_cast<int>(owner.size())) std::abort();
    if (!loaded) return 0;
    const auto again = FighterAutoController::FromJson(loaded->ToJson().dump());
    if (!again || again->ToJson() != loaded->ToJson()) std::abort();
    return 0;
}
