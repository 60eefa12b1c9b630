#pragma once
// What the reward summary screen asks of the reward reveal scene it instantiates; the reveal
// controller (battle presentation) implements it, so the screen reaches it without an upward include.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "game/data/reward_item.h"
#include "platform/core/object.h"

class MenuSceneBehaviour;
class RewardSummary;
namespace platform {
class Behaviour;
class Component;
}  // namespace platform

class IRewardReveal {
public:
    using StepCallback = std::function<void(int step)>;
    using CompleteCallback = std::function<void(const std::vector<RewardItem>& items)>;

    virtual ~IRewardReveal() = default;

    virtual void Prepare(MenuSceneBehaviour* host, CompleteCallback onComplete,
                         std::shared_ptr<const RewardSummary> summary) = 0;
    virtual void Begin() = 0;
    virtual void ClearStage() = 0;
    virtual void SetStepCallback(StepCallback callback) = 0;
    // The scene behaviour the screen registers as mode behaviour 0; null for none.
    virtual platform::Ref<platform::Behaviour> GetModeBehaviour() const = 0;
    // The player's tap on the overlay's continue button.
    virtual void OnContinueTapped() = 0;
    virtual std::size_t TopLevelCount() const = 0;
    virtual std::size_t PendingCount() const = 0;
    virtual platform::Component& RevealComponent() = 0;
};
