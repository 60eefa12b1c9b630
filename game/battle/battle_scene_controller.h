#pragma once
// The battle scene's controller as the scene's small components query it: the local side, each
// side's bone transforms of this frame, the game speed and whether the round phase is finished.
// Present only while a battle scene is loaded. The host's engine-event handlers reach it for the
// touch trail, the voice objects, the round-end code, used cards and the following round; those are
// kept here as plain state until the scene's own handling lands.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/battle/bone_transform_record.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class OwnedUnitModel;

class BattleSceneController : public platform::Behaviour {
public:
    // The loaded controller, or null outside battle.
    static platform::Ref<BattleSceneController> get_Instance();
    // A fighter model for a fighter nobody owns (the online opponent's stand-in). Until the scene
    // builds it from the fighter table, a default model at full HP.
    static std::shared_ptr<OwnedUnitModel> CreateUnitModel(int unitId, int variant, int level, int grade,
                                                           int extra);

    int get_LocalPlayerIndex() const { return localPlayerIndex_; }
    void set_LocalPlayerIndex(int side) { localPlayerIndex_ = side; }
    // That side's records, or null for a side outside 0-1.
    const std::vector<BoneTransformRecord>* GetBoneTransforms(int side) const;
    void SetBoneTransforms(int side, std::vector<BoneTransformRecord> records);
    float get_GameSpeed() const { return gameSpeed_; }
    void set_GameSpeed(float speed) { gameSpeed_ = speed; }
    bool get_PhaseDone() const { return phaseDone_; }
    void set_PhaseDone(bool done) { phaseDone_ = done; }

    // The touch trail follows player 0's touch (pixels from the top left).
    void UpdateTouchTrail(bool touching, float x, float y) {
        trailTouching_ = touching;
        trailPosition_ = {x, y};
    }
    bool get_TrailTouching() const { return trailTouching_; }
    std::array<float, 2> get_TrailPosition() const { return trailPosition_; }
    // One voice object per player, or none.
    std::array<platform::Ref<platform::GameObject>, 2>& get_VoiceObjects() { return voiceObjects_; }
    // 0 or 1: that player won the round by knock-out; 2 a draw; 3 time-up; -1 none yet.
    int32_t get_RoundEndCode() const { return roundEndCode_; }
    void set_RoundEndCode(int32_t code) { roundEndCode_ = code; }
    // The engine played the card of that 0-based hand slot for the player.
    void OnCardUsed(int32_t player, int32_t slot) {
        lastCardUse_ = {player, slot};
        ++cardUses_;
    }
    std::array<int32_t, 2> get_LastCardUse() const { return lastCardUse_; }
    int get_CardUses() const { return cardUses_; }
    void StartFollowingRound() { ++followingRounds_; }

    // What the game manager hands over: the finished callback (the scene's result is ready), and the
    // start and end of the battle. The scene's own handling of them lands with the scene; here they are
    // kept as state.
    void set_OnBattleFinished(std::function<void()> callback) { onBattleFinished_ = std::move(callback); }
    const std::function<void()>& get_OnBattleFinished() const { return onBattleFinished_; }
    void StartBattle() {
        ++battlesStarted_;
        battleRunning_ = true;
    }
    void EndBattle() {
        ++battlesEnded_;
        battleRunning_ = false;
    }
    bool get_BattleRunning() const { return battleRunning_; }
    int get_BattlesStarted() const { return battlesStarted_; }
    int get_BattlesEnded() const { return battlesEnded_; }
    // The engine mode asked of the scene (2: online battle); -1 none.
    void RequestEngineMode(int32_t mode) { requestedEngineMode_ = mode; }
    int32_t get_RequestedEngineMode() const { return requestedEngineMode_; }
    // The scene's state; 2 while an online match waits for the next step of its screen.
    int32_t get_State() const { return state_; }
    void set_State(int32_t state) { state_ = state; }
    int get_FollowingRounds() const { return followingRounds_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int localPlayerIndex_ = 0;
    std::array<std::vector<BoneTransformRecord>, 2> bones_;
    float gameSpeed_ = 1.0f;
    bool phaseDone_ = false;
    bool trailTouching_ = false;
    std::array<float, 2> trailPosition_{};
    std::array<platform::Ref<platform::GameObject>, 2> voiceObjects_;
    int32_t roundEndCode_ = -1;
    std::array<int32_t, 2> lastCardUse_{-1, -1};
    int cardUses_ = 0;
    int followingRounds_ = 0;
    std::function<void()> onBattleFinished_;
    bool battleRunning_ = false;
    int battlesStarted_ = 0;
    int battlesEnded_ = 0;
    int32_t state_ = 0;
    int32_t requestedEngineMode_ = -1;
};
