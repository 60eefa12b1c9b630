#pragma once
// The reward reveal scene: loads the chest chosen by the summary, orders the items (RewardRevealPlan),
// and offers the step operations and eleven progress flags that the scene's flow graph reads and
// calls; the code itself only prepares, begins, clears the stage and hands out callbacks.
#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/battle_fx/rewards/reward_reveal_plan.h"
#include "game/framework/base_behaviour.h"
#include "game/ui/reward_reveal.h"
#include "platform/core/coroutine.h"

class ChestSequences;
class CutsceneSequence;
class RewardProp;
class RewardPropSpawner;
namespace platform {
class Animator;
class ParticleSystem;
class Transform;
class TypeRegistry;
namespace bt {
class GraphOwner;
}  // namespace bt
}  // namespace platform

class RewardRevealController : public BaseBehaviour, public IRewardReveal {
public:
    using Effects = std::vector<platform::Ref<platform::ParticleSystem>>;
    static constexpr std::size_t kFlagCount = 11;
    static constexpr float kItemsDelay = 2.0f;
    // The flow graph's condition that holds until the player taps.
    static constexpr const char* kTapCondition = "PlayerTapped";

    static void RegisterType(platform::TypeRegistry& registry);
    static void ResetTransform(platform::Component& component);

    // The reward summary screen's side.
    void Prepare(MenuSceneBehaviour* host, CompleteCallback onComplete,
                 std::shared_ptr<const RewardSummary> summary) override;
    void Begin() override;
    void ClearStage() override;
    void SetStepCallback(StepCallback callback) override { StepCallback_ = std::move(callback); }
    platform::Ref<platform::Behaviour> GetModeBehaviour() const override { return ModeBehaviour; }
    void OnContinueTapped() override { ++taps_; }
    std::size_t TopLevelCount() const override;
    std::size_t PendingCount() const override;
    platform::Component& RevealComponent() override { return *this; }

    // Step operations.
    void OnPlanBuilt();
    void OnChestOpened();
    void OnChestBurst();
    void OnItemsReady();
    void OnItemRevealed();
    void SpawnFollowUps();
    void Finish();
    void DestroyChest();
    void MarkAllSpawned() { SetFlag(10, true); }
    void WatchSequence(CutsceneSequence& sequence);
    void PlayRevealEffect();
    void PlayItemsIntro();
    void ResetFlags() { Flags.fill(false); }
    // The player's tap on the revealed props: the first spawned prop that has not reported yet
    // reports its reveal complete.
    void OnPropTapped();
    void Idle1() {}
    void Idle2() {}
    void Idle3() {}

    // Reactions handed out as callbacks.
    void FlowStart();
    void OverlayClear();
    void Mark(int flag) { SetFlag(flag, true); }

    // Flags by number, 1 to 11; other numbers read false and write nothing.
    bool GetFlag(int flag) const;
    void SetFlag(int flag, bool value);
    int get_Taps() const { return taps_; }
    const std::shared_ptr<RewardRevealPlan>& get_Plan() const { return Plan; }
    void set_Plan(std::shared_ptr<RewardRevealPlan> plan) { Plan = std::move(plan); }

    // The path prefix of catalog chests.
    static std::string ChestPrefix;

    // The resource path of the scene's flow graph document, read when the controller wakes.
    std::string FlowGraphPath;
    StepCallback StepCallback_;
    std::array<bool, kFlagCount> Flags{};
    platform::Ref<platform::bt::GraphOwner> FlowOwner;
    platform::Ref<platform::Transform> HomeParent;
    platform::Ref<platform::Transform> ChestParent;
    platform::Ref<RewardPropSpawner> Spawner;
    platform::Ref<platform::Behaviour> ModeBehaviour;
    platform::Ref<platform::Animator> SceneAnimator;
    platform::Ref<platform::ParticleSystem> AmbientEffect;
    Effects OpenEffects;
    Effects BurstEffects;
    platform::Ref<ChestSequences> Chest;
    CompleteCallback OnComplete;
    MenuSceneBehaviour* Host = nullptr;
    std::shared_ptr<const RewardSummary> Summary;
    std::shared_ptr<RewardRevealPlan> Plan;

private:
    // The flow graph document and the tap condition, once per controller.
    void BindFlow();
    bool LoadChest(const std::string& path);
    // The effect of the plan's highest rarity, or the last one of a shorter array; null for none.
    platform::ParticleSystem* EffectFor(const Effects& effects) const;
    void Report(int step);
    platform::Routine WaitBeforeItems();
    void OnSpawnFailed();

    // The follow-ups of an item that this reveal has not brought out yet: ids repeat and links come
    // from the server, so an item is brought out once at most and the reveal always ends.
    std::vector<RewardItem> FollowUpsToShow(const RewardItem& item) const;
    void NoteSpawned();

    int taps_ = 0;
    std::set<const void*> brought_;
};
