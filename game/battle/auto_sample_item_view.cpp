/*
 * Turns one sample into three short texts, with small helpers that format seconds and skip text
 * fields that are not set.
 */
#include "game/battle/auto_sample_item_view.h"

#include <cstdio>

#include "game/battle/action_kind_table.h"

namespace {

std::string seconds(float value) {
    char buffer[32];
    // 1.5 becomes "1.50"; a result longer than 31 characters is cut to fit, still terminated.
    std::snprintf(buffer, sizeof buffer, AutoSampleItemView::kTimeFormat, static_cast<double>(value));
    return buffer;
}

void write(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

}  // namespace

std::string AutoSampleItemView::ActionName(int32_t input) {
    // Kinds are tried in ascending order, so a word with several bits set gets the label of the
    // lowest matching kind. An input of 0 shares no bit with a mask and comes out as "0".
    for (int kind = 0; kind < ActionKindTable::kKindCount; ++kind) {
        if ((ActionKindTable::GetMask(kind) & input) != 0)
            return std::string(ActionKindTable::GetLabel(kind));
    }
    return std::to_string(input);
}

void AutoSampleItemView::SetSample(const AutoSample* sample) {
    if (!sample) {
        write(ActionText, {});
        write(StartText, {});
        write(EndText, {});
        return;
    }
    write(ActionText, ActionName(sample->Input));
    write(StartText, seconds(sample->StartTime));
    write(EndText, seconds(sample->EndTime()));
}
