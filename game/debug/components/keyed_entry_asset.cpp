/*
 * Turns the entry list into a map sorted by key, and keeps a missing list apart from an empty one,
 * which gives an empty map.
 */
#include "game/debug/components/keyed_entry_asset.h"

#include <stdexcept>

#include "game/debug/components/component_names.h"
#include "platform/core/text_format.h"

void KeyedEntryAsset::EnsureEntries() {
    if (!entries) entries.emplace();
}

std::optional<std::map<std::string, KeyedEntryAsset::Entry>> KeyedEntryAsset::ToDictionary() const {
    if (!entries) return std::nullopt;
    std::map<std::string, Entry> byKey;
    for (const Entry& entry : *entries) {
        // The insertion reports false when the key is already there.
        if (!byKey.emplace(entry.key, entry).second)
            throw std::invalid_argument(platform::Format(component_names::kDuplicateKey, {entry.key}));
    }
    return byKey;
}
