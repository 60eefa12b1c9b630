#pragma once
// A data asset of entries looked up by a key text; the battle messages build their lookup from it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/scriptable_object.h"

class KeyedEntryAsset : public platform::ScriptableObject {
public:
    struct Entry {
        std::string key;
        std::string content;
    };

    // Absent until created.
    std::optional<std::vector<Entry>> entries;

    void EnsureEntries();
    // None without the list. A key used twice is refused with std::invalid_argument naming it.
    std::optional<std::map<std::string, Entry>> ToDictionary() const;
};

// A data asset with nothing of its own.
class PlainDataAsset : public platform::ScriptableObject {};

struct NamedValueRecord {
    std::string name;
    int first = 0;
    int second = 0;
};
