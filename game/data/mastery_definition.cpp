#include "game/data/mastery_definition.h"

#include "game/data/resource_cache.h"
#include "platform/core/invariant_number.h"
#include "platform/core/text_format.h"

namespace {

std::string SignPrefix(float value) {
    // A negative number brings its own minus sign.
    return value >= 0 ? MasteryDefinition::kSignText : "";
}

std::string NumberText(float value) {
    std::string text = platform::invariant::ToFixed(value, MasteryDefinition::kNumberDecimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

std::string MasteryDefinition::FormatValue(float amount) const {
    switch (static_cast<int>(BonusKind)) {
        case 0:
            return SignPrefix(amount) + platform::Format(kWrapperFormat, {NumberText(amount)});
        case 2: {
            const float percent = (amount - 1.0f) * 100.0f;
            return SignPrefix(percent) + platform::Format(kPercentFormat, {NumberText(percent)});
        }
        case 1:
        case 3:
            return SignPrefix(amount) +
                   platform::Format(kWrapperFormat, {platform::invariant::ToString(amount)});
        default:
            return SignPrefix(amount);
    }
}

const std::string& MasteryDefinition::GetIcon() {
    if (icon_.empty()) icon_ = ResourceCache::GetSprite(IconName);
    return icon_;
}
