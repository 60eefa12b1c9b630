#pragma once
// The reward a dojo defence earns, computed from its statistics and the team's power, shown as the
// matching reward band's icon and label and a count up to the amount.
#include <cstdint>
#include <memory>

#include "game/framework/base_behaviour.h"

class AnimatedNumberText;
class DojoRewardDefinition;
namespace platform {
class Image;
class Text;
}  // namespace platform

class DojoRewardPreview : public BaseBehaviour {
public:
    // The tier below the first damage step, the weight of a win and the power divisor.
    static constexpr float kBaseTier = 2.0f;
    static constexpr double kWinWeight = 0.02;
    static constexpr double kPowerDivisor = 25.0;

    void Show(int fights, int wins, std::int64_t damage, int teamPower);
    void Hide();

    static float GetDamageTier(std::int64_t damage, int fights);
    // The amount Show computes: ceil(teamPower * max(1, wins * 0.02 + tier) / 25) * (wins + 1), held at
    // the int64 bounds when it lies past them.
    static std::int64_t ComputeReward(int fights, int wins, std::int64_t damage, int teamPower);
    // The first reward band, in table order, holding the amount; null for none.
    static std::shared_ptr<DojoRewardDefinition> FindRewardBand(std::int64_t reward);

    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Text> Label;
    platform::Ref<AnimatedNumberText> Amount;
};
