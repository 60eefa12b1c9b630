// The mastery purchase answer: any bytes, as a result text or as the JSON they hold, give an answer
// without raising; the two readings agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/bounded_json.h"
#include "game/services/mastery_purchase_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const MasteryPurchaseAnswer fromText = MasteryPurchaseAnswer::Parse(nlohmann::ordered_json(text));
    nlohmann::ordered_json json;
    try {
        json = BoundedJson::Parse(text);
    } catch (const std::exception&) {
        if (fromText.Unit || fromText.MasteryIds) std::abort();
        return 0;
    }
    if (json.is_string()) return 0;
    const MasteryPurchaseAnswer fromJson = MasteryPurchaseAnswer::Parse(json);
    if (fromJson.Unit.has_value() != fromText.Unit.has_value() ||
        fromJson.MasteryIds.has_value() != fromText.MasteryIds.has_value())
        std::abort();
    return 0;
}
