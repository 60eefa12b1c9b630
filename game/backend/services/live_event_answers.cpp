/*
 * Reads both fetch answers through one template, which accepts an object or JSON text and turns a
 * failure into a log entry and an empty optional.
 */
#include "game/backend/services/live_event_answers.h"

#include <exception>
#include <string>

#include "game/data/bounded_json.h"
#include "game/framework/debug_log.h"

namespace {

template <class T>
std::optional<T> Read(const nlohmann::ordered_json& result, const char* what) {
    // Parsing and field reading both sit inside the try, so a std::exception from either ends here
    // instead of in the caller's result callback.
    try {
        if (result.is_string()) {
            return platform::backend::RecordJson::Read<T>(BoundedJson::Parse(result.get<std::string>()));
        }
        // The thrown text becomes the reason in the log: a null result gives "not an object but
        // null".
        if (!result.is_object())
            throw std::runtime_error(std::string("not an object but ") + result.type_name());
        return platform::backend::RecordJson::Read<T>(result);
    } catch (const std::exception& e) {
        DebugLog::LogError(LiveEventAnswers::kBadAnswer, what, std::string(e.what()));
        return std::nullopt;
    }
}

}  // namespace

std::optional<LiveEventListRecord> LiveEventAnswers::ParseEventList(const nlohmann::ordered_json& result) {
    return Read<LiveEventListRecord>(result, "live-event");
}

std::optional<FeaturedStoreListRecord> LiveEventAnswers::ParseFeaturedStores(
    const nlohmann::ordered_json& result) {
    return Read<FeaturedStoreListRecord>(result, "featured-store");
}
