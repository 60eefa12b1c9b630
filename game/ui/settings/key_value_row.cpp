/*
 * Writes a row's two texts, skipping either one whose text component is unset.
 */
#include "game/ui/settings/key_value_row.h"

#include <utility>

void KeyValueRow::SetTexts(std::string key, std::string value) {
    if (KeyText) KeyText->setText(std::move(key));
    if (ValueText) ValueText->setText(std::move(value));
}
