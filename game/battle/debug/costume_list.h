#pragma once
// The costume list of the debug launcher: per character id text, that character's costume entries. A
// document lists them as CostumeListEntry components on the list's children, read when it wakes.
#include <map>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

struct CostumeEntry {
    std::string Name;
    int Variant = 0;
};

// One costume as a document writes it: the character id text, the shown name and the variant.
class CostumeListEntry : public platform::Behaviour {
public:
    std::string Character;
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

protected:
    void Awake() override {
        for (const auto& entry : gameObject().GetComponentsInChildren<CostumeListEntry>(true))
            Entries[entry->Character].push_back({entry->Name, entry->Variant});
    }
};
