/*
 * Turns a JSON array of effects into a fixed record of flat and percentage sums, one slot per
 * known category. parseEffectList starts from zeros and hands each object of the array to
 * addEffect, which checks the fields, finds the slot and adds to it. An unusable effect is passed
 * over without stopping the rest. pickEffectSlots then copies three slots out of a finished record
 * through the same category lookup.
 */
#include "fighter/effect_list_parser.h"

#include <cmath>
#include <string>

#include "base/json_text.h"

namespace {

// The effect category of each slot, by slot index (byte offset / 8).
constexpr int kCategoryOfSlot[PlayerSetupLayout::kRecordStatPairCount] = {
    52, 29, 48, 34, 11, 24, 53, 56, 8,  49, 35, 12, 25, 54, 5,
    46, 47, 0,  1,  4,  10, 58, 59, 15, 18, 40, 16, 19, 38};

// The categories whose slots pickEffectSlots answers, in order.
constexpr int kPickedCategories[PlayerSetupLayout::kSecondEffectPairCount] = {0, 4, 46};

constexpr int kMathAddFlat = 0;
constexpr int kMathSubtractFlat = 1;
constexpr int kMathScalePercent = 2;

// Debug traces print nothing in this build; the texts are kept as they are issued.
constexpr const char* kParseFailureTrace = "MasteryTreeDataの解析に失敗しました : %s";
constexpr const char* kWrongShapeTrace = "MasteryTreeDataの構造が異なります";
void debugTrace(const char* format, const std::string& detail = {}) {
    (void)format;
    (void)detail;
}

// A JSON number truncated toward zero, when that lies in the int range.
bool truncatedInt(const picojson::value& value, int64_t& out) {
    if (!value.is<double>()) return false;
    const double whole = std::trunc(value.get<double>());
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // Truncation comes first: 4.9 becomes 4, and 2147483647.5 still fits.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return false;
    out = static_cast<int64_t>(whole);
    return true;
}

const picojson::value* member(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

// Adds one effect; an effect that would make its slot non-finite is skipped, so the bonuses stay
// usable however large the host's values are.
void addEffect(const picojson::object& effect, EffectRecord& record) {
    const picojson::value* category = member(effect, "EffectCategory");
    const picojson::value* math = member(effect, "EffectMath");
    const picojson::value* value = member(effect, "EffectValue");
    int64_t categoryNumber = 0;
    int64_t mathNumber = 0;
    if (category == nullptr || math == nullptr || value == nullptr || !value->is<double>()) return;
    if (!truncatedInt(*category, categoryNumber) || !truncatedInt(*math, mathNumber)) return;
    // The truncated number is what is looked up, so a category of 46.9 counts as 46 and goes to
    // slot 15.
    const int slot = effectSlotOfCategory(categoryNumber);
    if (slot < 0) return;

    const double amount = value->get<double>();
    PlayerSetupLayout::StatPair& target = record[static_cast<size_t>(slot)];
    // The result is computed beside the slot and written through this pointer only after the
    // finite test, so a refused effect leaves the earlier sum intact.
    float* field = &target.flat;
    float result = 0.0f;
    switch (mathNumber) {
        case kMathAddFlat:
            result = target.flat + static_cast<float>(amount);
            break;
        case kMathSubtractFlat:
            result = target.flat - static_cast<float>(amount);
            break;
        case kMathScalePercent:
            field = &target.percent;
            // The value is a multiplier: 1.25 adds 25 and 0.9 takes off 10. Repeated effects add
            // up and do not compound, so two of 1.25 give 50, not 56.25.
            result = target.percent + static_cast<float>(amount - 1.0) * 100.0f;
            break;
        default:
            return;
    }
    if (std::isfinite(result)) *field = result;
}

}  // namespace

int effectSlotOfCategory(int64_t category) {
    for (int slot = 0; slot < PlayerSetupLayout::kRecordStatPairCount; ++slot) {
        if (kCategoryOfSlot[slot] == category) return slot;
    }
    return -1;
}

EffectRecord parseEffectList(const char* text, size_t length) {
    EffectRecord record{};
    if (text == nullptr) return record;
    picojson::value document;
    // An empty reason means the text parsed.
    const std::string reason = BattleCore::parseJson(text, length, document);
    if (!reason.empty()) {
        debugTrace(kParseFailureTrace, reason);
        return record;
    }
    if (!document.is<picojson::array>()) {
        debugTrace(kWrongShapeTrace);
        return record;
    }
    for (const picojson::value& effect : document.get<picojson::array>()) {
        if (effect.is<picojson::object>()) addEffect(effect.get<picojson::object>(), record);
    }
    return record;
}

EffectSlots pickEffectSlots(const EffectRecord& record) {
    EffectSlots slots{};
    // The index needs no test for -1, since all three picked categories are in the table: 0 is
    // slot 17, 4 is slot 19 and 46 is slot 15.
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = record[static_cast<size_t>(effectSlotOfCategory(kPickedCategories[i]))];
    return slots;
}
