/*
 * Turns a table row into a list of numbers or of texts, as its kind says.
 */
#include "game/data/parameter_row.h"

#include <memory>

#include "game/data/master_param.h"
#include "platform/core/invariant_number.h"

std::any ParameterRow::ToDefinition() const {
    if (kind == kNumberKind) {
        std::vector<float> numbers;
        // A text that does not parse is dropped and later values move up: "1", "x", "3" become {1,
        // 3}.
        for (const std::string& text : values) {
            // Invariant, so "1.5" is one and a half under any process locale.
            if (const auto number = platform::invariant::ParseFloat(text)) numbers.push_back(*number);
        }
        return std::make_shared<MasterParam<float>>(key, std::move(numbers));
    }
    if (kind == kTextKind) return std::make_shared<MasterParam<std::string>>(key, values);
    return {};
}
