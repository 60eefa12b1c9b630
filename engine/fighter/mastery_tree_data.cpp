/*
 * Sums a JSON list of effects into one flat and one percent bonus per stat pair. parse clears the
 * pairs, checks the document and passes each object on to addEffect, which finds the pair by
 * category and adds to what earlier effects left there. An unusable document fails as a whole,
 * while an unusable effect is skipped and the rest still count.
 */
#include "fighter/mastery_tree_data.h"

#include <cmath>
#include <exception>
#include <string>

#include "base/json_text.h"

namespace {

// The effect category of each pair, by pair index.
constexpr int kCategoryOfPair[MasteryTreeData::kPairCount] = {52, 29, 48, 34, 11, 24, 53, 56, 8, 49,
                                                              35, 12, 25, 54, 5,  46, 47, 0,  1, 4,
                                                              10, 58, 59, 15, 18, 40, 16, 19, 38};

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

// A JSON number that is a whole number in the int range, as an int64; false otherwise.
bool wholeNumber(const picojson::value& value, int64_t& out) {
    if (!value.is<double>()) return false;
    const double number = value.get<double>();
    // Written as a negated range so that NaN fails too, and tested before the cast, which is
    // undefined out of range. 3.0 passes, 3.5 does not.
    if (!(number >= -2147483648.0 && number <= 2147483647.0) || std::trunc(number) != number) return false;
    out = static_cast<int64_t>(number);
    return true;
}

// The pointer reaches into the object and is valid only as long as that entry exists.
const picojson::value* member(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

// Adds one effect; an effect that would make its pair non-finite is skipped, so the bonuses stay
// usable however large the host's values are.
void addEffect(const picojson::object& effect, MasteryTreeData::Pairs& pairs) {
    const picojson::value* category = member(effect, "EffectCategory");
    const picojson::value* math = member(effect, "EffectMath");
    const picojson::value* value = member(effect, "EffectValue");
    int64_t categoryNumber = 0;
    int64_t mathNumber = 0;
    if (category == nullptr || math == nullptr || value == nullptr || !value->is<double>()) return;
    if (!wholeNumber(*category, categoryNumber) || !wholeNumber(*math, mathNumber)) return;
    const int pair = MasteryTreeData::pairOfCategory(categoryNumber);
    if (pair < 0) return;

    const double amount = value->get<double>();
    PlayerSetupLayout::StatPair& target = pairs[pair];
    // The flat field is the default target; the percent case redirects it.
    float* field = &target.flat;
    double result = 0.0;
    switch (mathNumber) {
        case kMathAddFlat:
            result = static_cast<double>(target.flat) + amount;
            break;
        case kMathSubtractFlat:
            result = static_cast<double>(target.flat) - amount;
            break;
        case kMathScalePercent:
            field = &target.percent;
            // The value is a factor and the field holds percentage points: 1.2 adds 20 and 0.9
            // takes off 10. Factors add up instead of multiplying, so 1.2 twice gives 40, not 44.
            result = static_cast<double>(target.percent) + (amount - 1.0) * 100.0;
            break;
        default:
            return;
    }
    // The sum is made in double and checked as the float to be stored: an amount of 1e39 is finite
    // as a double but not as a float, so the pair keeps its earlier value.
    const float stored = static_cast<float>(result);
    if (std::isfinite(stored)) *field = stored;
}

}  // namespace

int MasteryTreeData::pairOfCategory(int64_t category) {
    for (int pair = 0; pair < kPairCount; ++pair) {
        // The position in the table is the pair index: category 48 gives 2, and an unlisted
        // category gives -1. Reordering the table moves bonuses to other pairs.
        if (kCategoryOfPair[pair] == category) return pair;
    }
    return -1;
}

bool MasteryTreeData::parse(const char* text, size_t length, Pairs& pairs) {
    // Cleared before any check, so a failed call leaves no bonuses from an earlier one.
    pairs = {};
    if (text == nullptr) return false;
    picojson::value document;
    const std::string reason = BattleCore::parseJson(text, length, document);
    if (!reason.empty()) {
        debugTrace(kParseFailureTrace, reason);
        return false;
    }
    if (!document.is<picojson::array>()) {
        debugTrace(kWrongShapeTrace);
        return false;
    }
    for (const picojson::value& effect : document.get<picojson::array>()) {
        // Elements that are not objects are passed over, and the result is true even when no
        // effect counted, as with an empty array.
        if (effect.is<picojson::object>()) addEffect(effect.get<picojson::object>(), pairs);
    }
    return true;
}
