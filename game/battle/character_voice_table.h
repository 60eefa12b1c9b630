#pragma once
// The voice table asset: per fighter, the set of its voice cues, found by the fighter's id text.
#include <string_view>
#include <vector>

#include "game/battle/character_voice_set.h"
#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"

namespace platform {
class TypeRegistry;
}

class CharacterVoiceTable : public platform::ScriptableObject {
public:
    // Where the battle scene finds the table among the resources.
    static constexpr const char* kResourcePath = "Voices/CharacterVoiceTable";

    std::vector<platform::Ref<CharacterVoiceSet>> Sets;

    // The table, the set and the entry record, so that documents can hold them (each once).
    static void RegisterTypes(platform::TypeRegistry& registry);
    // The first set whose name equals the text exactly, or none.
    const CharacterVoiceSet* FindByName(std::string_view name) const;
};
