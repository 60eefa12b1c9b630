/*
 * Keeps two per-side counter records in a single instance that is also the installed
 * StatisticsReporter. The fighters' reports go through record(), or straight to a method named for
 * the event, and every one of these drops the report unless recording is on and the side is 0 or
 * 1. Creating the instance starts no recording; setRecording() does that, and reset() ends it.
 */
#include "battle/battle_statistics.h"

#include <algorithm>

#include "combat/attack/player_attack_object.h"

namespace {
BattleStatistics* g_battleStatistics = nullptr;
}

BattleStatistics* BattleStatistics::getInstance() {
    return g_battleStatistics;
}

BattleStatistics* BattleStatistics::createInstance() {
    if (!g_battleStatistics) {
        g_battleStatistics = new BattleStatistics();
        StatisticsReporter::install(g_battleStatistics);
    }
    return g_battleStatistics;
}

void BattleStatistics::destroyInstance() {
    // The reporter is unhooked before the delete, so that no report can reach a freed object.
    if (g_battleStatistics) StatisticsReporter::install(nullptr);
    delete g_battleStatistics;
    g_battleStatistics = nullptr;
}

void BattleStatistics::recordAttackStarted(int side, const char* headerName) {
    if (!recording_ || !isSide(side)) return;
    SideRecord& record = sides_[side];
    record.attackCount += 1;
    // A string_view must not be built from a null pointer, so null becomes an empty view. The
    // transparent comparison finds it without making a string; only a name's first use adds an
    // entry.
    const std::string_view name = headerName ? std::string_view(headerName) : std::string_view();
    auto it = record.attackTally.find(name);
    if (it == record.attackTally.end()) {
        record.attackTally.emplace(name, 1);
    } else {
        it->second += 1;
    }
}

void BattleStatistics::recordHitLanded(int side) {
    if (!recording_ || !isSide(side)) return;
    sides_[side].hitCount += 1;
}

void BattleStatistics::recordComboEnded(int side, uint32_t length) {
    if (!recording_ || !isSide(side)) return;
    sides_[side].maxCombo = std::max(sides_[side].maxCombo, length);
}

void BattleStatistics::recordFlaggedHitTaken(int side) {
    if (!recording_ || !isSide(side)) return;
    sides_[side].flaggedHitCount += 1;
}

void BattleStatistics::reset() {
    recording_ = false;
    // The fresh record uses the same names_ pool as the old one, so later entries still come from
    // the pool.
    for (SideRecord& record : sides_) record = SideRecord(&names_);
}

void BattleStatistics::onFrame(const PlayerCharacter*, const PlayerCharacter*) const {}

const BattleStatistics::SideRecord& BattleStatistics::getSide(int side) const {
    return sides_[isSide(side) ? side : 0];
}

void BattleStatistics::getSummary(int* out5) const {
    if (!out5) return;
    const SideRecord& record = sides_[0];
    out5[0] = record.attackCount;
    out5[1] = record.hitCount;
    out5[2] = static_cast<int>(record.maxCombo);
    out5[3] = record.flaggedHitCount;
    out5[4] = record.reserved;
}

void BattleStatistics::reportAttackStarted(int side, const PlayerAttackObject* attack) {
    record(kEventAttackStarted, side, attack);
}

void BattleStatistics::reportHitLanded(int side, const PlayerAttackObject* attack) {
    record(kEventHitLanded, side, attack);
}
