#pragma once
// What the fighters report to the battle's statistics. The statistics above install themselves
// here while they exist; with none installed, reports go nowhere.
#include <cstdint>

#include "base/installed_interface.h"

class PlayerAttackObject;

class StatisticsReporter : public InstalledInterface<StatisticsReporter> {
public:
    virtual ~StatisticsReporter() = default;
    virtual void reportAttackStarted(int side, const PlayerAttackObject* attack) = 0;
    virtual void reportHitLanded(int side, const PlayerAttackObject* attack) = 0;
    virtual void reportFlaggedHitTaken(int side) = 0;
    virtual void reportComboEnded(int side, uint32_t length) = 0;
};
