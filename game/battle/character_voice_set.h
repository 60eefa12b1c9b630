#pragma once
// One fighter's voice cues, named after the fighter's id text; each cue lists the voice kinds (0-7)
// it may serve.
#include <array>
#include <string>
#include <vector>

#include "platform/core/scriptable_object.h"

struct CharacterVoiceEntry {
    static constexpr int kKindCount = 8;

    std::string CueName;
    std::array<bool, kKindCount> Kinds{};
};

class CharacterVoiceSet : public platform::ScriptableObject {
public:
    std::string Name;
    std::vector<CharacterVoiceEntry> Entries;

    // A set without entries gets one new entry (as an edited asset does).
    void OnEnable();
    // The entries that serve the kind, in list order; none for a kind outside 0-7.
    std::vector<const CharacterVoiceEntry*> FindAllByKind(int kind) const;
    // The same without a list, for a voice played in a fight frame: how many there are, and the
    // n-th of them (none when n is outside).
    int CountByKind(int kind) const;
    const CharacterVoiceEntry* FindByKind(int kind, int n) const;
};
