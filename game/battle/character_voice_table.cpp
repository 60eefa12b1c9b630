/*
 * Registers the voice asset types so that documents can hold them, and finds a fighter's set in a
 * table by a linear scan.
 */
#include "game/battle/character_voice_table.h"

#include "platform/core/type_registry.h"

void CharacterVoiceTable::RegisterTypes(platform::TypeRegistry& registry) {
    // The table is registered last, so finding it means the entry and set types are there too, and
    // a repeated call changes nothing.
    if (registry.find<CharacterVoiceTable>()) return;
    registry.add<CharacterVoiceEntry>("CharacterVoiceEntry")
        .field("CueName", &CharacterVoiceEntry::CueName)
        .field("Kinds", &CharacterVoiceEntry::Kinds);
    registry.add<CharacterVoiceSet>("CharacterVoiceSet")
        .base<platform::ScriptableObject>()
        .field("Name", &CharacterVoiceSet::Name)
        .field("Entries", &CharacterVoiceSet::Entries);
    registry.add<CharacterVoiceTable>("CharacterVoiceTable")
        .base<platform::ScriptableObject>()
        .field("Sets", &CharacterVoiceTable::Sets);
}

const CharacterVoiceSet* CharacterVoiceTable::FindByName(std::string_view name) const {
    // Empty references are skipped rather than ending the search.
    for (const platform::Ref<CharacterVoiceSet>& set : Sets)
        if (set && set->Name == name) return set.get();
    return nullptr;
}
