#pragma once
// What the fighters report to the battle's statistics. The statistics above install themselves
// here while they exist; with none installed, reports go nowhere.
#include <cstdint>

class PlayerAttackObject;

class StatisticsReporter {
public:
    // The installed reporter; null while there is none.
    static StatisticsReporter* installed();
    // Null uninstalls.
    static void install(StatisticsReporter* reporter);

    virtual ~StatisticsReporter() = default;
    virtual void reportAttackStarted(int side, const PlayerAttackObject* attack) = 0;
    virtual void reportHitLanded(int side, const PlayerAttackObject* attack) = 0;
    virtual void reportFlaggedHitTaken(int side) = 0;
    virtual void reportComboEnded(int side, uint32_t length) = 0;
};
