/*
 * Selects voice cues by kind from the entry list. CountByKind and FindByKind use the same test and
 * order, so n from 0 to count - 1 finds an entry while Entries is unchanged.
 */
#include "game/battle/character_voice_set.h"

void CharacterVoiceSet::OnEnable() {
    if (Entries.empty()) Entries.emplace_back();
}

std::vector<const CharacterVoiceEntry*> CharacterVoiceSet::FindAllByKind(int kind) const {
    std::vector<const CharacterVoiceEntry*> found;
    if (kind < 0 || kind >= CharacterVoiceEntry::kKindCount) return found;
    // The pointers lead into Entries and become invalid when that vector reallocates.
    for (const CharacterVoiceEntry& entry : Entries)
        if (entry.Kinds[static_cast<std::size_t>(kind)]) found.push_back(&entry);
    return found;
}

int CharacterVoiceSet::CountByKind(int kind) const {
    if (kind < 0 || kind >= CharacterVoiceEntry::kKindCount) return 0;
    int count = 0;
    for (const CharacterVoiceEntry& entry : Entries)
        if (entry.Kinds[static_cast<std::size_t>(kind)]) ++count;
    return count;
}

const CharacterVoiceEntry* CharacterVoiceSet::FindByKind(int kind, int n) const {
    if (kind < 0 || kind >= CharacterVoiceEntry::kKindCount || n < 0) return nullptr;
    for (const CharacterVoiceEntry& entry : Entries) {
        // n drops only on a match: with matches at entries 1 and 3, n = 1 returns entry 3.
        if (entry.Kinds[static_cast<std::size_t>(kind)] && n-- == 0) return &entry;
    }
    return nullptr;
}
