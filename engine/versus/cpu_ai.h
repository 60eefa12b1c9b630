#pragma once
// The brain of one phase of a CPU opponent. Each frame it reacts to the opponent (attacks, hits,
// falls) with percent rolls from the phase's management records, mashes a recovery key while its
// own fighter is being hit, and otherwise runs actions chosen at random by category weights. Its
// output is one key word per frame.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/sys/random_generator.h"
#include "versus/cpu_ai_data_resource.h"
#include "versus/cpu_ai_object.h"

class CpuAIAction;
class CpuFighterView;

class CpuAI final : public CpuAIObject {
public:
    static constexpr int32_t kReactionCount = 10;
    static constexpr int32_t kCategoryWeightsPerRecord = 6;
    static constexpr int32_t kNoDelay = -1;
    static constexpr int32_t kNoReaction = -1;
    // The threat reaction chosen, with room to the wall, instead of a skill.
    static constexpr int32_t kRoomReaction = 9999;
    static constexpr int32_t kChoiceTries = 200;

    // States of a reaction.
    static constexpr int32_t kUndecided = 0;
    static constexpr int32_t kDeclined = 1;
    static constexpr int32_t kAccepted = 2;

    // Mash delay values besides a frame count.
    static constexpr int32_t kMashIdle = -1;
    static constexpr int32_t kMashAwaitingFall = -2;

    explicit CpuAI(const CpuFighterView& owner);

    // Builds the phase from its management records (in id order, at least one): thresholds,
    // reaction chances, category weights, and the actions of the phase's action set (the records'
    // own set, else defaultActionSet) sorted into their categories. Reseeds from the system.
    void init(const std::vector<const CpuAIManagementData*>& records, bool autoContinue,
              int32_t defaultActionSet, const CpuAIDataResource& data);

    void update() override;
    uint32_t getKeys() override;
    // The current action's end; true without one.
    bool isFinished() const override;
    // Drops the action, then runs one update.
    void reset() override;

    int32_t managementGroupId() const { return managementGroupId_; }
    int32_t hpPercent() const { return hpPercent_; }
    // -1 without an action.
    int32_t currentActionId() const;
    // -1 without an action or past its last command.
    int32_t currentCommandId() const;
    bool hasAction() const { return action_ != nullptr; }
    const std::shared_ptr<CpuAIAction>& currentAction() const { return action_; }
    const std::vector<int32_t>& categoryWeights() const { return categoryWeights_; }
    const std::vector<std::vector<std::shared_ptr<CpuAIAction>>>& categories() const { return categories_; }
    RandomGenerator& random() { return random_; }

private:
    // Per-reaction state kept between frames.
    struct Reactions {
        int32_t near23A = kUndecided;      // opp flag 23 or 24: the skill answer
        int32_t near23B = kUndecided;      // opp flag 23 or 24: the guard answer
        int32_t threat = kUndecided;       // opp flags 28 to 32
        int32_t surgeBlow = kUndecided;    // opp flag 35
        int32_t status22 = kUndecided;     // opp flag 22
        int32_t airborneHit = kUndecided;  // opp flags 9 and 1
        int32_t damage = kUndecided;       // opp flag 10, 12 or 8
        int32_t damage11 = kUndecided;     // opp flag 11
        int32_t status27 = kUndecided;     // opp flag 27
        int32_t status22Choice = 0;
    };

    bool roll(int32_t percent);
    bool inRange() const;
    void dropAction() { action_.reset(); }
    void checkThreat();
    void updateRecoveryMash();
    void chooseAction();
    std::shared_ptr<CpuAIAction> pickFromCategory(size_t category);

    // Reaction steps of getKeys; each answers true with the keys when it decides the frame.
    bool threatReaction(uint32_t& keys);
    bool reactionTo23(uint32_t& keys);
    bool surgeBlowReaction(uint32_t& keys);
    // A reaction is rolled once per trigger: undecided again once the trigger is gone.
    bool decideOnce(bool triggered, int32_t percent, int32_t& state);
    bool hitReaction(bool triggered, int32_t percent, int32_t& state, int32_t skillSlot, uint32_t& keys);
    bool reactionTo22(uint32_t& keys);
    bool reactionTo27(uint32_t& keys);

    const CpuFighterView& owner_;
    int32_t managementGroupId_ = 0;
    RandomGenerator random_{RandomGenerator::kStartupSeed};
    std::shared_ptr<CpuAIAction> action_;
    bool autoContinue_ = false;
    bool downLatch_ = false;
    std::vector<std::vector<std::shared_ptr<CpuAIAction>>> categories_;
    std::array<int32_t, kReactionCount> reactionPercent_{};
    Reactions reactions_;
    int32_t roomReactionPercent_ = 0;
    float distance_ = 0.0f;

    int32_t threatCounter_ = 0;
    int32_t minDelay_ = 0;
    int32_t maxDelay_ = 0;
    int32_t threatDelay_ = 0;
    int32_t threatReaction_ = 0;

    int32_t mashDelay_ = kMashIdle;
    int32_t mashCounter_ = 0;
    int32_t chosenMashDelay_ = kMashIdle;
    int32_t holdFrames_ = 0;
    static constexpr std::array<int32_t, 4> kMashDelays{0, 20, 40, 60};
    static constexpr std::array<int32_t, 4> kHoldFrames{5, 10, 15, 20};

    int32_t hpPercent_ = 0;
    std::vector<int32_t> categoryWeights_;
};
