#pragma once
// The state of a fight as the auto-play clip chooser compares it: the own fighter's motion value and
// both fighters' status flags, one per engine status index.
#include <vector>

class BattlePlayerEntry;

class AutoSituation {
public:
    AutoSituation() = default;
    AutoSituation(const AutoSituation&) = default;
    AutoSituation& operator=(const AutoSituation&) = default;

    // Copies both proxies' flags (resizing an array only when its source's length differs) and the own
    // motion value; nothing when an entry or its proxy is missing.
    void Update(const BattlePlayerEntry* entry, const BattlePlayerEntry* opponent);

    float MotionValue = 0.0f;
    std::vector<bool> OwnFlags;
    std::vector<bool> OpponentFlags;
};
