/*
 * Runs the reward scene from the closed chest to the handover of the items. Prepare stores the
 * host, callback and summary, and Begin then loads the chest and builds the plan, whose completion
 * wires the chest's events to steps and flags here. Progress is kept in numbered flags, which
 * RegisterType exposes by name along with the steps, next to a flow graph that FlowStart starts.
 * Items come out through the spawner: each revealed prop leads to its follow-ups, the next pending
 * item or the end. Finish returns the items to the host and can do so once per Prepare.
 */
#include "game/battle_fx/rewards/reward_reveal_controller.h"

#include <functional>

#include "game/backend/reward_summary.h"
#include "game/battle_fx/rewards/chest_prefab_path.h"
#include "game/battle_fx/rewards/chest_sequences.h"
#include "game/battle_fx/rewards/reward_names.h"
#include "game/battle_fx/rewards/reward_prop_spawner.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/services/sound_manager.h"
#include "game/ui/fade_toggle_view.h"
#include "game/ui/menu_scene_behaviour.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/bt/condition_task.h"
#include "platform/bt/behaviour_document_loader.h"
#include "platform/bt/flow_graph.h"
#include "platform/bt/graph_owner.h"
#include "platform/core/text_asset.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/input/touch.h"

std::string RewardRevealController::ChestPrefix = reward_names::kChestPrefix;

namespace {

// Holds until the player taps (a finger goes down anywhere, or the overlay's continue button) after
// the state that waits on it was entered.
class TapCondition : public platform::bt::ConditionTask {
public:
    explicit TapCondition(platform::Ref<RewardRevealController> controller) : controller_(std::move(controller)) {}

protected:
    // Remembers the tap count on entry, so earlier taps do not count: entered at 4 taps, the
    // condition holds from 5.
    void OnEnable() override { baseline_ = controller_ ? controller_->get_Taps() : 0; }
    bool OnCheck() override {
        for (int i = 0; i < platform::Input::touchCount(); ++i) {
            // Began marks a finger that has just gone down, so one held since before does not
            // satisfy the condition.
            if (platform::Input::GetTouch(i).phase == platform::TouchPhase::Began) return true;
        }
        return controller_ && controller_->get_Taps() > baseline_;
    }

private:
    platform::Ref<RewardRevealController> controller_;
    int baseline_ = 0;
};

FadeToggleView* OverlayOf(MenuSceneBehaviour* host) { return host ? host->get_Overlay().get() : nullptr; }

// A revealed prop's count, shown by the host while it is there.
RewardProp::RevealedCallback ShowCountOn(MenuSceneBehaviour* host) {
    return [host](const RewardItem& item, bool highlighted, bool flag) {
        if (host) host->ShowCount(item, highlighted, flag);
    };
}

// Sets the flag on the controller while it lives.
std::function<void()> MarkOn(const platform::Ref<RewardRevealController>& self, int flag) {
    // Holds a reference and tests it on each call, since the chest or a layout may call back late.
    return [self, flag] {
        if (self) self->Mark(flag);
    };
}

}  // namespace

void RewardRevealController::RegisterType(platform::TypeRegistry& registry) {
    auto type = registry.add<RewardRevealController>("RewardRevealController");
    type.base<BaseBehaviour>()
        .field("FlowOwner", &RewardRevealController::FlowOwner)
        .field("HomeParent", &RewardRevealController::HomeParent)
        .field("ChestParent", &RewardRevealController::ChestParent)
        .field("Spawner", &RewardRevealController::Spawner)
        .field("ModeBehaviour", &RewardRevealController::ModeBehaviour)
        .field("SceneAnimator", &RewardRevealController::SceneAnimator)
        .field("AmbientEffect", &RewardRevealController::AmbientEffect)
        .field("OpenEffects", &RewardRevealController::OpenEffects)
        .field("BurstEffects", &RewardRevealController::BurstEffects)
        .field("FlowGraphPath", &RewardRevealController::FlowGraphPath)
        .method("OnPlanBuilt", &RewardRevealController::OnPlanBuilt)
        .method("OnChestOpened", &RewardRevealController::OnChestOpened)
        .method("OnChestBurst", &RewardRevealController::OnChestBurst)
        .method("OnItemsReady", &RewardRevealController::OnItemsReady)
        .method("OnItemRevealed", &RewardRevealController::OnItemRevealed)
        .method("SpawnFollowUps", &RewardRevealController::SpawnFollowUps)
        .method("Finish", &RewardRevealController::Finish)
        .method("DestroyChest", &RewardRevealController::DestroyChest)
        .method("MarkAllSpawned", &RewardRevealController::MarkAllSpawned)
        .method("PlayRevealEffect", &RewardRevealController::PlayRevealEffect)
        .method("PlayItemsIntro", &RewardRevealController::PlayItemsIntro)
        .method("ResetFlags", &RewardRevealController::ResetFlags)
        .method("OnPropTapped", &RewardRevealController::OnPropTapped)
        .method("Idle1", &RewardRevealController::Idle1)
        .method("Idle2", &RewardRevealController::Idle2)
        .method("Idle3", &RewardRevealController::Idle3);
    // Exposes each flag as a bool property. The lambdas copy i because they outlive the loop;
    // index 0 here is flag 1 in SetFlag.
    for (std::size_t i = 0; i < kFlagCount; ++i) {
        type.property<bool>(
            reward_names::kFlagNames[i], [i](const RewardRevealController& c) { return c.Flags[i]; },
            [i](RewardRevealController& c, bool value) { c.Flags[i] = value; });
    }
}

void RewardRevealController::ResetTransform(platform::Component& component) {
    component.transform().setLocalRotation(platform::Quaternion::identity());
    component.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
}

void RewardRevealController::BindFlow() {
    // An owner that already has a graph is left alone, so a repeated Begin does not load it again.
    if (!FlowOwner || FlowOwner->graph()) return;
    const platform::Ref<RewardRevealController> self(this);
    // The condition is registered before the graph is loaded, and also when no graph path is set.
    FlowOwner->RegisterCondition(kTapCondition, [self] { return std::make_unique<TapCondition>(self); });
    if (FlowGraphPath.empty()) return;
    const platform::Ref<platform::TextAsset> document = platform::Resources::Load<platform::TextAsset>(FlowGraphPath);
    if (!document) {
        platform::Debug::LogError(reward_names::kNoFlowGraph + FlowGraphPath);
        return;
    }
    try {
        FlowOwner->setFlowGraph(
            platform::bt::BehaviourDocumentLoader::LoadAs<platform::bt::FlowGraph>(document->text(), FlowGraphPath),
            self);
    } catch (const std::exception& error) {
        platform::Debug::LogError(reward_names::kNoFlowGraph + FlowGraphPath + ": " + error.what());
    }
}

bool RewardRevealController::GetFlag(const int flag) const {
    // Flags are numbered from 1, so flag 3 lives at index 2. Numbers outside 1 to kFlagCount read
    // as false, and SetFlag ignores them.
    return flag >= 1 && flag <= static_cast<int>(kFlagCount) && Flags[static_cast<std::size_t>(flag - 1)];
}

void RewardRevealController::SetFlag(const int flag, const bool value) {
    if (flag >= 1 && flag <= static_cast<int>(kFlagCount)) Flags[static_cast<std::size_t>(flag - 1)] = value;
}

std::size_t RewardRevealController::TopLevelCount() const { return Plan ? Plan->get_TopLevelItems().size() : 0; }
std::size_t RewardRevealController::PendingCount() const { return Spawner ? Spawner->PendingCount() : 0; }

// Only stores its arguments; call it before Begin, which reads the summary and host and may finish
// at once.
void RewardRevealController::Prepare(MenuSceneBehaviour* host, CompleteCallback onComplete,
                                     std::shared_ptr<const RewardSummary> summary) {
    Host = host;
    OnComplete = std::move(onComplete);
    Summary = std::move(summary);
}

void RewardRevealController::Begin() {
    SoundManager::PlayBgm(reward_names::kRewardMusic);
    BindFlow();
    const std::string path = Summary ? chest_prefab_path::Resolve(*Summary) : reward_names::kDefaultChestPath;
    ResetFlags();
    if (AmbientEffect) AmbientEffect->Play(true);
    Plan = std::make_shared<RewardRevealPlan>();
    // The chest is loaded before the plan is built, because OnPlanBuilt needs it to attach the
    // events.
    const bool loaded = LoadChest(path);
    FadeToggleView* overlay = OverlayOf(Host);
    if (!loaded || !overlay) {
        // Without a chest or an overlay nothing can be shown: the host still gets the items.
        if (!overlay) platform::Debug::LogError(reward_names::kNoOverlay);
        // The plan is built without a callback, so the chest steps do not start, yet Finish can
        // still hand over its items.
        Plan->Init(Summary, nullptr);
        Finish();
        return;
    }
    Plan->Init(Summary, [this] { OnPlanBuilt(); });
    overlay->ShowMessage(reward_names::kOpeningText);
}

bool RewardRevealController::LoadChest(const std::string& path) {
    const platform::Ref<platform::GameObject> prefab = platform::Resources::Load<platform::GameObject>(path);
    if (!prefab) {
        platform::Debug::LogError(reward_names::kNoChestPrefab + path);
        return false;
    }
    const platform::Ref<platform::GameObject> chest = platform::Object::Instantiate(prefab, ChestParent.get(), false);
    Chest = chest ? chest->GetComponent<ChestSequences>() : nullptr;
    // An instance without ChestSequences cannot drive the reveal, so it is destroyed again rather
    // than left in the scene.
    if (!Chest) {
        platform::Debug::LogError(reward_names::kNoChestSequences + path);
        if (chest) platform::Object::Destroy(chest);
        return false;
    }
    return true;
}

platform::ParticleSystem* RewardRevealController::EffectFor(const Effects& effects) const {
    if (effects.empty()) return nullptr;
    const int rarity = Plan ? Plan->get_MaxRarity() : 0;
    // Clamps the plan's highest rarity to the list: with 3 effects, rarity 5 uses index 2 and -1
    // uses index 0. The empty check above is needed, as size() - 1 would wrap around.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(rarity, 0)), effects.size() - 1);
    return effects[index].get();
}

void RewardRevealController::Report(const int step) {
    if (StepCallback_) StepCallback_(step);
}

void RewardRevealController::OnPlanBuilt() {
    if (platform::ParticleSystem* effect = EffectFor(OpenEffects)) effect->Play(true);
    if (!Chest) return;
    const platform::Ref<RewardRevealController> self(this);
    // Wraps a member step in a callback that holds a reference to the controller and does nothing
    // once it is gone.
    const auto reaction = [self](void (RewardRevealController::*step)()) {
        return [self, step] {
            if (self) (self.get()->*step)();
        };
    };
    // The chest raises flags 3, 4 and 6; flag 5 is left out because WaitBeforeItems sets it after
    // its delay.
    Chest->Setup(reaction(&RewardRevealController::FlowStart), reaction(&RewardRevealController::OverlayClear),
                 MarkOn(self, 3), MarkOn(self, 4), MarkOn(self, 6));
}

void RewardRevealController::FlowStart() {
    // Step 1 is reported before the graph starts, and flag 1 is set after it.
    Report(1);
    if (FlowOwner) FlowOwner->StartBehaviour();
    SetFlag(1, true);
}

void RewardRevealController::OverlayClear() {
    // The flag is set even when there is no overlay to hide, so progress does not depend on the
    // host.
    SetFlag(2, true);
    if (FadeToggleView* overlay = OverlayOf(Host)) overlay->HideAll();
}

void RewardRevealController::OnChestOpened() {
    if (SoundManager* sound = SoundManager::get_Instance().get()) sound->PlayCue(reward_names::kChestOpenCue);
    // This effect plays until OnChestBurst stops it. Both look it up by the plan's highest rarity,
    // so they reach the same one while the plan is unchanged.
    if (platform::ParticleSystem* effect = EffectFor(BurstEffects)) effect->Play(true);
    if (Chest) Chest->Opened = true;
}

void RewardRevealController::OnChestBurst() {
    if (platform::ParticleSystem* effect = EffectFor(BurstEffects)) effect->Stop(true);
    if (platform::ParticleSystem* effect = EffectFor(OpenEffects)) {
        effect->Stop(true);
        effect->gameObject().SetActive(false);
        effect->gameObject().SetActive(true);
    }
    // Forgets the items shown in an earlier run; otherwise their identities would filter them out
    // of the follow-ups in this one.
    brought_.clear();
    if (Spawner && Plan) {
        const platform::Ref<RewardRevealController> self(this);
        // The spawner keeps a pointer to the plan, so Plan must not be replaced without another
        // Init before the next spawn. The callback ignores which prop reported, as OnItemRevealed
        // looks at the whole batch.
        Spawner->Init(*Plan, [self](RewardProp&) {
            if (self) self->OnItemRevealed();
        });
    }
    StartCoroutine(WaitBeforeItems());
}

platform::Routine RewardRevealController::WaitBeforeItems() {
    co_await platform::WaitForSeconds(kItemsDelay);
    SetFlag(5, true);
}

void RewardRevealController::OnItemsReady() {
    if (FadeToggleView* overlay = OverlayOf(Host)) overlay->ShowItemsStage();
    if (SoundManager* sound = SoundManager::get_Instance().get()) sound->PlayCue(reward_names::kItemsCue);
    if (SceneAnimator) SceneAnimator->SetTrigger(reward_names::kItemsTrigger);
    // Without a spawner there is nothing to bring out, so flag 10 is set at once.
    if (!Spawner) {
        SetFlag(10, true);
        return;
    }
    // Read before the spawn, which takes the item off the queue. It separates the two meanings of
    // a false result: nothing was pending, or the item had no prefab.
    const bool pending = Spawner->PendingCount() > 0;
    const bool spawned =
        Spawner->SpawnFirstPending(ShowCountOn(Host), MarkOn(platform::Ref<RewardRevealController>(this), 9));
    NoteSpawned();
    // An empty queue ends the item stage with flag 10. After a good spawn no flag is set here; the
    // layout's callback marks 9 once the props are revealed.
    if (!pending) {
        SetFlag(10, true);
    } else if (!spawned) {
        OnSpawnFailed();
    }
}

void RewardRevealController::NoteSpawned() {
    for (const platform::Ref<RewardProp>& prop : Spawner->Spawned) {
        // Records identities rather than props, so an item still counts as shown after its prop
        // has been destroyed.
        if (prop) brought_.insert(prop->Data.Identity());
    }
}

std::vector<RewardItem> RewardRevealController::FollowUpsToShow(const RewardItem& item) const {
    std::vector<RewardItem> shown;
    if (!Plan) return shown;
    // Leaves out items already brought out, which also stops items that name each other as
    // follow-ups from repeating forever.
    for (RewardItem& next : Plan->FollowUps(item)) {
        if (!brought_.count(next.Identity())) shown.push_back(std::move(next));
    }
    return shown;
}

void RewardRevealController::OnSpawnFailed() {
    // An item no prop shows must not stall the reveal: go on as a revealed item would.
    platform::Debug::LogWarning(reward_names::kSpawnFailed);
    // Flag 7 means more top-level items wait, and flag 10 that none do.
    SetFlag(Spawner && Spawner->PendingCount() > 0 ? 7 : 10, true);
}

void RewardRevealController::OnItemRevealed() {
    if (FadeToggleView* overlay = OverlayOf(Host)) overlay->HideDetail();
    if (!Spawner) return;
    for (const platform::Ref<RewardProp>& prop : Spawner->Spawned) {
        // Follow-ups take precedence over the queue: one prop with an unseen follow-up is enough
        // for flag 8. If there are none, flag 7 asks for the next pending item, or flag 10 ends
        // the stage.
        if (prop && !FollowUpsToShow(prop->Data).empty()) {
            SetFlag(8, true);
            return;
        }
    }
    SetFlag(Spawner->PendingCount() == 0 ? 10 : 7, true);
}

void RewardRevealController::OnPropTapped() {
    if (!Spawner) return;
    const std::vector<platform::Ref<RewardProp>> props = Spawner->Spawned;
    for (const platform::Ref<RewardProp>& prop : props) {
        // One tap completes one prop. NotifyRevealComplete clears the callback, so the next tap
        // moves on to the next prop that still has one.
        if (prop && prop->OnRevealComplete) {
            prop->NotifyRevealComplete();
            return;
        }
    }
}

void RewardRevealController::SpawnFollowUps() {
    if (!Spawner || !Plan) return;
    // Gathered in full before Spawn, because Spawn clears the very props this loop reads.
    std::vector<RewardItem> followUps;
    for (const platform::Ref<RewardProp>& prop : Spawner->Spawned) {
        if (!prop) continue;
        for (RewardItem& item : FollowUpsToShow(prop->Data)) followUps.push_back(std::move(item));
    }
    // An empty list also goes through: the old props are collected and the layout still calls back
    // with 9 after its delay.
    const bool spawned =
        Spawner->Spawn(followUps, ShowCountOn(Host), MarkOn(platform::Ref<RewardRevealController>(this), 9));
    // Noted at once, so the next FollowUpsToShow no longer offers these items.
    NoteSpawned();
    if (!spawned) OnSpawnFailed();
}

void RewardRevealController::Finish() {
    if (ModeBehaviour) {
        if (ModeBehaviourSwitch* modes = ServiceLocator::Find<ModeBehaviourSwitch>()) {
            // The behaviour is unregistered and moved back under HomeParent only when the mode
            // switch service is found.
            modes->Unregister(0, ModeBehaviour.get());
            ModeBehaviour->transform().SetParent(HomeParent.get(), true);
        }
    }
    if (Spawner) Spawner->ClearSpawned();
    // Taken out of the field before the call, so a second Finish reports nothing and the callback
    // may call Prepare again. Without a plan it receives an empty list.
    CompleteCallback complete = std::move(OnComplete);
    OnComplete = nullptr;
    if (complete) complete(Plan ? Plan->get_Items() : std::vector<RewardItem>{});
}

void RewardRevealController::DestroyChest() {
    if (!Chest) return;
    // Events are cleared before the object is destroyed, so they are no longer attached while it
    // is torn down. Nulling Chest makes a repeated call harmless.
    Chest->ClearEvents();
    platform::Object::DestroyImmediate(&Chest->gameObject());
    Chest = nullptr;
}

void RewardRevealController::WatchSequence(CutsceneSequence& sequence) {
    Report(2);
    const platform::Ref<RewardRevealController> self(this);
    // The handler holds a reference to the controller and checks it, as the sequence may finish
    // after the controller is gone.
    sequence.OnFinished.connect([self](CutsceneSequence&) {
        if (self) self->Idle1();
    });
}

void RewardRevealController::PlayRevealEffect() {
    if (!Spawner) return;
    // The list belongs to the spawner, but the entry is picked by the whole plan's highest rarity
    // rather than by the current item's.
    if (platform::ParticleSystem* effect = EffectFor(Spawner->RevealEffects)) effect->Play(true);
}

void RewardRevealController::PlayItemsIntro() {
    if (SceneAnimator) SceneAnimator->SetTrigger(reward_names::kItemsIntroTrigger);
    if (Spawner) {
        // Both lists are indexed separately, so a shorter one falls back to its own last entry.
        if (platform::ParticleSystem* effect = EffectFor(Spawner->ItemsIntroEffectsA)) effect->Play(true);
        if (platform::ParticleSystem* effect = EffectFor(Spawner->ItemsIntroEffectsB)) effect->Play(true);
    }
    if (SoundManager* sound = SoundManager::get_Instance().get()) sound->PlayCue(reward_names::kItemsIntroCue);
}

void RewardRevealController::ClearStage() {
    SetFlag(1, false);
    if (ChestParent) GameObjectUtil::DestroyChildren(*ChestParent);
    // The chest was created under ChestParent and goes with its children, so the reference is
    // dropped as well.
    Chest = nullptr;
    if (Spawner && Spawner->Container) GameObjectUtil::DestroyChildren(*Spawner->Container);
}
