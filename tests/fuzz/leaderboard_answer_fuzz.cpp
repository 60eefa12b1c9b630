// A leaderboard answer body read as the web client reads it (a failure there takes the error path) and
// handed to the results screen's reading of its first entry. Any bytes either read or fail with a JSON
// error, a record error or the nesting bound; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/screens/results/results_screen_controller.h"
#include "platform/backend/record_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    using Response = WebResponse<ResultsScreenController::LeaderboardAnswer>;
    std::optional<Response> response;
    try {
        response.emplace(200, body, std::map<std::string, std::string>{});
    } catch (const nlohmann::ordered_json::exception&) {
        return 0;
    } catch (const platform::backend::RecordJsonError&) {
        return 0;
    } catch (const std::length_error&) {
        return 0;
    }
    const std::optional<LeaderboardEntryRecord> entry = ResultsScreenController::FirstEntry(*response);
    const auto& record = response->get_Data().get_Data();
    if (entry.has_value() != (record && !record->Leaderboard.empty())) std::abort();
    if (entry && entry->Position != record->Leaderboard.front().Position) std::abort();
    return 0;
}
