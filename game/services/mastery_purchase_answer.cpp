/*
 * Reads the server's purchase answer into two independent optional parts, and turns a list of
 * mastery id texts into a fighter's mastery set. Parse takes an object or a text holding one and
 * hands either to ParseObject, which fills a part only from well-typed data. Reading an answer
 * changes no fighter; that happens in ApplyTo, from the list its caller passes.
 */
#include "game/services/mastery_purchase_answer.h"

#include <cstdint>
#include <exception>

#include "game/data/bounded_json.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"

namespace {

// A missing group or key, a wrong type or a number beyond int gives nullopt rather than 0, so
// absent and zero stay apart.
std::optional<int> IntAt(const nlohmann::ordered_json& object, const char* group, const char* key) {
    const auto g = object.find(group);
    if (g == object.end() || !g->is_object()) return std::nullopt;
    const auto v = g->find(key);
    if (v == g->end() || !v->is_number_integer()) return std::nullopt;
    // Read at 64 bits first: 3000000000 is then refused by the range check instead of being cut
    // down to a wrong int.
    const auto value = v->get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

MasteryPurchaseAnswer ParseObject(const nlohmann::ordered_json& result) {
    MasteryPurchaseAnswer answer;
    if (!result.is_object()) return answer;
    const auto unit = result.find(MasteryPurchaseAnswer::kUnitKey);
    if (unit != result.end() && unit->is_object()) {
        const auto maxHp = IntAt(*unit, "cachedInfo", "maxHp");
        const auto regen = IntAt(*unit, "cachedInfo", "regenRate");
        const auto points = IntAt(*unit, "progression", "skillPoints");
        // All three or none. The optionals are tested, not their values, so a regenRate of 0 still
        // counts as present.
        if (maxHp && regen && points) answer.Unit = MasteryPurchaseAnswer::UnitStats{*maxHp, *regen, *points};
    }
    const auto mastery = result.find(MasteryPurchaseAnswer::kMasteryKey);
    if (mastery != result.end() && mastery->is_object()) {
        const auto ids = mastery->find("masteryIds");
        if (ids != mastery->end() && ids->is_array()) {
            std::vector<std::string> list;
            for (const auto& id : *ids) {
                // The ids are numbers or their decimal texts; the fighter skips any it cannot read.
                if (id.is_string())
                    list.push_back(id.get<std::string>());
                else if (id.is_number_integer())
                    list.push_back(std::to_string(id.get<std::int64_t>()));
            }
            // An empty array gives a present but empty list, which is not the same as no list.
            answer.MasteryIds = std::move(list);
        }
    }
    return answer;
}

}  // namespace

MasteryPurchaseAnswer MasteryPurchaseAnswer::Parse(const nlohmann::ordered_json& result) {
    if (!result.is_string()) return ParseObject(result);
    try {
        return ParseObject(BoundedJson::Parse(result.get<std::string>()));
    } catch (const std::exception&) {
        return {};
    }
}

std::size_t MasteryPurchaseAnswer::ApplyTo(OwnedUnitModel& fighter,
                                           const std::vector<std::string>& masteryIds) {
    std::vector<std::string> parsed;
    parsed.reserve(masteryIds.size());
    for (const std::string& text : masteryIds) {
        // The number is written back as text, so "7", "x", "7" passes on "7", "7" and answers 2.
        if (const std::optional<int> id = OwnedUnitModel::ParseMasteryId(text))
            parsed.push_back(std::to_string(*id));
        else
            DebugLog::LogWarning(kSkippedId, text);
    }
    // Ids the master data does not know are dropped by the fighter itself.
    fighter.SetMasteries(parsed, fighter.get_MasterySource());
    return parsed.size();
}
