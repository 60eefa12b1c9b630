/*
 * Turns a defence's fight statistics into a reward amount and shows it. Show passes its arguments
 * through ComputeReward, which takes its multiplier from GetDamageTier, and then looks the amount
 * up with FindRewardBand. An amount that no band holds ends in Hide, so a previous reward does not
 * stay on screen. The computing methods are static and keep no state.
 */
#include "game/screens/dojo/dojo_reward_preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game/data/dojo_reward_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/ui/animated_number_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

struct DamageTier {
    std::int64_t from;
    float tier;
};
// Rounded-up damage per fight from which each tier holds, highest first.
constexpr std::array<DamageTier, 4> kDamageTiers = {{{4901, 10.0f}, {4900, 8.0f}, {2050, 6.0f}, {850, 4.0f}}};

}  // namespace

float DojoRewardPreview::GetDamageTier(const std::int64_t damage, const int fights) {
    // Compared as a double: the stats come from the server, and a quotient past the int64 range must
    // not be cast back.
    double perFight = 0.0;
    // Without fights the average stays 0, which is below each step and gives the base tier.
    if (fights != 0) perFight = std::ceil(static_cast<double>(damage) / fights);
    // The first step reached wins, so the order matters: 9801 damage in 2 fights is 4900.5,
    // rounded up to 4901 for tier 10, while 9800 gives 4900 and tier 8.
    for (const DamageTier& step : kDamageTiers) {
        if (perFight >= static_cast<double>(step.from)) return step.tier;
    }
    return kBaseTier;
}

std::int64_t DojoRewardPreview::ComputeReward(const int fights, const int wins, const std::int64_t damage,
                                              const int teamPower) {
    const double tier = GetDamageTier(damage, fights);
    // For 3 wins, tier 6 and power 1000, h is 6.06, m is 242.4 rounded up to 243, and the reward
    // is 243 * 4 = 972.
    const double h = std::max(1.0, static_cast<double>(wins) * kWinWeight + tier);
    const auto m = static_cast<std::int64_t>(std::ceil(static_cast<double>(teamPower) * h / kPowerDivisor));
    // Widened before adding, so the largest int of wins does not overflow.
    const std::int64_t times = static_cast<std::int64_t>(wins) + 1;
    std::int64_t reward = 0;
    if (__builtin_mul_overflow(m, times, &reward))
        return (m < 0) == (times < 0) ? std::numeric_limits<std::int64_t>::max()
                                      : std::numeric_limits<std::int64_t>::min();
    return reward;
}

std::shared_ptr<DojoRewardDefinition> DojoRewardPreview::FindRewardBand(const std::int64_t reward) {
    for (const auto& entry : MasterDataStore::Instance().DojoRewards) {
        if (entry.second && entry.second->Contains(reward)) return entry.second;
    }
    return nullptr;
}

void DojoRewardPreview::Show(const int fights, const int wins, const std::int64_t damage, const int teamPower) {
    const std::int64_t reward = ComputeReward(fights, wins, damage, teamPower);
    const std::shared_ptr<DojoRewardDefinition> band = FindRewardBand(reward);
    if (!band) {
        Hide();
        return;
    }
    if (Icon) {
        Icon->setEnabled(true);
        Icon->setSprite(ResourceCache::GetSprite(band->IconName));
    }
    if (Label) Label->setText(band->Label);
    if (Amount) Amount->SetValue(static_cast<float>(reward));
}

void DojoRewardPreview::Hide() {
    if (Icon) Icon->setEnabled(false);
    if (Label) Label->setText("");
    if (Amount) Amount->SetValue(0.0f);
}
