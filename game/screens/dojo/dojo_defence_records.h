#pragma once
// The defence figures the dojo screens show, read from the challenge service's answers: the progress
// towards the next defence reward (from the dojo status) and the defence statistics (from the challenge
// counters).
#include <cstdint>
#include <functional>
#include <string>

struct ChallengeCountsRecord;
struct DojoStatusRecord;
class ChallengeService;

struct DojoDefenceProgress {
    std::int32_t current = 0;
    std::int32_t pending = 0;
    std::int32_t maximum = 0;
    bool claimable = false;
    std::int32_t level = 0;

    // current = accumulated points, pending = damage points, maximum = the points' maximum, claimable =
    // the maximum was reached, level = the defending team's wins.
    static DojoDefenceProgress FromStatus(const DojoStatusRecord& status);
};

struct DojoDefenceStats {
    std::int32_t Wins = 0;
    std::int32_t Fights = 0;
    std::int32_t Damage = 0;

    std::int32_t get_Wins() const { return Wins; }
    std::int32_t get_Fights() const { return Fights; }
    std::int32_t get_Damage() const { return Damage; }

    // The counters' first, second and third values: fights, wins and damage.
    static DojoDefenceStats FromCounts(const ChallengeCountsRecord& counts);
};

namespace dojo_defence {

using ErrorCallback = std::function<void(const std::string& message)>;

void GetDefenceProgress(ChallengeService& service, std::function<void(const DojoDefenceProgress&)> onProgress,
                        ErrorCallback onError);
void GetDefenceStats(ChallengeService& service, std::function<void(const DojoDefenceStats&)> onStats,
                     ErrorCallback onError);

}  // namespace dojo_defence
