#pragma once

// The languages the game ships, in a fixed order; the first is the default. A language's lower-cased
// name names its term table resource.

#include <string>
#include <vector>

struct LanguageEntry {
    std::string Name;
    std::string Code;
    int Order = 0;

    // This order minus the other's: negative sorts this entry first.
    int CompareTo(const LanguageEntry& other) const { return Order - other.Order; }
};

class LocalizationLanguages {
public:
    LocalizationLanguages() = delete;

    // A new array every call.
    static std::vector<LanguageEntry> GetAll();
};
