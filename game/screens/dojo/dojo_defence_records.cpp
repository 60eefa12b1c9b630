/*
 * Converts the challenge service's answers into the plain figures the dojo screens use. Each
 * request wraps the caller's callback in one that converts first, and hands the error callback on
 * unchanged.
 */
#include "game/screens/dojo/dojo_defence_records.h"

#include <utility>

#include "game/backend/services/challenge_records.h"
#include "game/backend/services/challenge_service.h"

DojoDefenceProgress DojoDefenceProgress::FromStatus(const DojoStatusRecord& status) {
    DojoDefenceProgress progress;
    progress.current = status.accumulatedPoints;
    progress.pending = status.damagePoints;
    progress.maximum = status.maxPoint;
    // Copied from the status, not worked out from the points above.
    progress.claimable = status.isMax;
    progress.level = status.defendingWins;
    return progress;
}

DojoDefenceStats DojoDefenceStats::FromCounts(const ChallengeCountsRecord& counts) {
    DojoDefenceStats stats;
    // The counters start with fights although the struct declares wins first: values 10, 7 and
    // 3000 give Fights 10, Wins 7 and Damage 3000.
    stats.Fights = counts.GetFirstValue();
    stats.Wins = counts.GetSecondValue();
    stats.Damage = counts.GetThirdValue();
    return stats;
}

namespace dojo_defence {

void GetDefenceProgress(ChallengeService& service, std::function<void(const DojoDefenceProgress&)> onProgress,
                        ErrorCallback onError) {
    service.GetDefenceStatus(
        [onProgress = std::move(onProgress)](const DojoStatusRecord& status) {
            // An empty callback is allowed; the answer is then dropped.
            if (onProgress) onProgress(DojoDefenceProgress::FromStatus(status));
        },
        std::move(onError));
}

void GetDefenceStats(ChallengeService& service, std::function<void(const DojoDefenceStats&)> onStats,
                     ErrorCallback onError) {
    service.GetChallengeCounts(
        [onStats = std::move(onStats)](const ChallengeCountsRecord& counts) {
            if (onStats) onStats(DojoDefenceStats::FromCounts(counts));
        },
        std::move(onError));
}

}  // namespace dojo_defence
