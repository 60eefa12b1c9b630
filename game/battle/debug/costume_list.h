#pragma once
// The costume list of the debug launcher: per character id text, that character's costume entries.
#include <map>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

struct CostumeEntry {
    std::string Name;
    int Variant = 0;
};

class CostumeList : public platform::Behaviour {
public:
    std::map<std::string, std::vector<CostumeEntry>> Entries;

    // Empty for a character without costumes.
    std::vector<CostumeEntry> Get(const std::string& characterId) const {
        const auto found = Entries.find(characterId);
        return found != Entries.end() ? found->second : std::vector<CostumeEntry>{};
    }
};
