/*
 * Answers a category with a random text from one of five arrays or an indexed one from a sixth. An
 * empty texts1 silences the whole table, whichever category is asked for.
 */
#include "game/debug/components/category_text_table.h"

#include "game/debug/components/component_names.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/core/text_format.h"

std::string CategoryTextTable::PickText(int category, int index) const {
    if (texts1.empty()) return {};
    const std::array<const std::vector<std::string>*, 5> random = {&texts1, &texts2, &texts3, &texts4, &texts5};
    if (category >= 1 && category <= 5) {
        // Categories count from 1 and slots from 0: category 3 reads texts3 through slot 2.
        const std::vector<std::string>& texts = *random[static_cast<std::size_t>(category - 1)];
        if (texts.empty()) {
            platform::Debug::LogError(platform::Format(component_names::kEmptyCategory, {category}));
            return {};
        }
        return texts[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(texts.size())))];
    }
    // An index outside texts6 gives an empty text without logging an error.
    if (category == kIndexedCategory && index >= 0 && static_cast<std::size_t>(index) < texts6.size())
        return texts6[static_cast<std::size_t>(index)];
    return {};
}

void CategoryTextTable::SetSelectedValue(const platform::Object*, int value) { selectedValue = value; }
