#pragma once
// Takes another player's auto-play controller as the server hands it out: the payload text of the
// download's reply, parsed into a controller that joins the owner's list. The text comes from other
// clients: anything that is not a controller is logged and dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FighterAutoController;

class FighterAutoDownload {
public:
    static constexpr const char* kReceivedLog = "FighterAutoDownload: controller received";
    static constexpr const char* kEmptyLog = "FighterAutoDownload: the reply holds no controller";
    static constexpr const char* kParseFailedFormat =
        "FighterAutoDownload: the controller of fighter {0} does not load";
    // Longer payloads are not controllers a client uploads.
    static constexpr std::size_t kMaxPayloadBytes = 2000000;

    using Success = std::function<void(const std::shared_ptr<FighterAutoController>&)>;

    // The loaded controller, appended to the list and handed to the callback; null (nothing added,
    // nothing called) for a missing, empty, oversized or broken payload.
    static std::shared_ptr<FighterAutoController> Accept(
        const std::optional<std::string>& payload, int32_t fighterId,
        std::vector<std::shared_ptr<FighterAutoController>>& owner, const Success& onSuccess);
};
