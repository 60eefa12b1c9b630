#pragma once
// Runs the rounds of one battle: creates the two fighters from the player records, plays the
// intro, counts down, lets the fight run frame by frame, ends each round by knock-out, time-up or
// retirement, counts the rounds won, shows the winner and tells the host through named events.
// The battle sequencer creates it once everything has loaded and steps it once per engine step.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "base/sys/random_generator.h"
#include "battle/round_timer.h"
#include "battle/util_state_machine.h"

class BattleCameraManager;
class FighterPair;
class PlayerBattleInfo;
class PlayerCharacter;
class StageModelController;

namespace BattleCore {
class CharacterInput;
}

class BattleController final : public zl::utility::utilStateMachine<BattleController> {
public:
    struct Config {
        // The side played on this device.
        int32_t localIndex = 0;
        // By side; moved into the controller.
        std::array<std::shared_ptr<PlayerBattleInfo>, 2> players;
        // 1: after the winner's pose a new round starts instead of the battle ending.
        int32_t repeatAfterWin = 0;
        // Bit 0: skip the intro.
        int32_t flags = 0;
        // Read for its stage parameter, which selects the stage buff. Not owned.
        const StageModelController* stage = nullptr;
        // 0 or less: no time limit.
        int32_t roundSeconds = -1;
        // Below 1 counts as 1.
        int32_t roundsToWin = 1;
    };

    static constexpr int32_t kFlagSkipIntro = 1;
    static constexpr int32_t kNoWinner = -1;
    static constexpr int32_t kDraw = 2;
    static constexpr float kFramesPerSecond = 60.0f;

    // Frame counts of the waiting states.
    static constexpr int32_t kCountdownFrames = 120;
    static constexpr int32_t kVersusCountdownFrames = 240;
    static constexpr int32_t kKoWaitFrames = 300;
    static constexpr int32_t kTimeUpWaitFrames = 180;
    static constexpr int32_t kWinKeyFrames = 30;
    static constexpr float kWinPoseTail = 4.0f;
    static constexpr int32_t kStallLimit = 600;
    static constexpr int32_t kNetworkErrorFrames = 600;

    // Sync points of the match link: the intro was skipped, the win pose was skipped.
    static constexpr int32_t kSyncIntroSkipped = 2;
    static constexpr int32_t kSyncWinSkipped = 3;

    // Knock-out slow motion of the battle time.
    static constexpr float kKoSlowSpeed = 0.2f;
    static constexpr float kKoSlowFrames = 180.0f;
    static constexpr float kKoSlowDelay = 1.0f;
    static constexpr int kKoSlowOwner = 2;

    explicit BattleController(Config config);
    ~BattleController() override;
    BattleController(const BattleController&) = delete;
    BattleController& operator=(const BattleController&) = delete;

    // One engine step: the state loop.
    void update() { utilStateMachine::update(); }

    // One battle frame. With waitForInput set, a versus peer's missing keys hold the frame (false)
    // and a frame that runs advances battleFrame.
    bool advanceFrame(bool waitForInput);
    void reportStoppedHandlers(PlayerCharacter& fighter) const;

    void getCameraData(float* position, float* rotation, float* fieldOfView) const;
    void playCameraAnimation(const char* name, int a, int b, int c);
    void shakeCamera(float a, float b);
    void forceGameCamera(int frames);

    // The round states, in the order a battle meets them.
    int stateCreateFighters();
    int stateWaitCamera();
    int stateIntroSelf();
    int stateIntroSelfWait();
    int stateIntroOpponent();
    int stateIntroOpponentWait();
    int stateRoundStart();
    int stateCountdown();
    int stateFightStart();
    int stateFight();
    int stateKo();
    int stateTimeUp();
    int stateKoWait();
    int stateTimeUpWait();
    int stateWin();
    int stateWinWait();
    int stateNewRound();
    int stateNetworkError();
    int stateNetworkErrorWait();
    int stateEnd();

    bool isEnded() const { return isState(&BattleController::stateEnd); }
    PlayerCharacter* fighter(int side) const;

    // The Config.
    int32_t localIndex;
    std::array<std::shared_ptr<PlayerBattleInfo>, 2> players;
    int32_t repeatAfterWin;
    int32_t flags;
    const StageModelController* stage;
    int32_t roundSeconds;
    int32_t roundsToWin;

    std::array<std::shared_ptr<PlayerCharacter>, 2> fighters;
    std::unique_ptr<FighterPair> pairStep;
    std::shared_ptr<BattleCameraManager> camera;
    std::unique_ptr<RoundTimer> roundTimer;
    int32_t waitFrames = 0;
    int32_t roundIndex = 0;
    int32_t battleFrame = 0;
    int32_t stallFrames = 0;
    int32_t winner = kNoWinner;
    int32_t sequenceDataId = -1;
    uint8_t holdRequested = 0;
    uint8_t stalled = 0;
    uint8_t battleActive = 0;
    uint8_t retireRequested = 0;
    std::deque<uint32_t> handlerHandles;

private:
    void registerHandlers();
    PlayerCharacter& local() const { return *fighters[static_cast<size_t>(localIndex)]; }
    PlayerCharacter& other() const { return *fighters[static_cast<size_t>(1 - localIndex)]; }
    BattleCore::CharacterInput* localInput() const;
    BattleCore::CharacterInput* otherInput() const;

    // Both fighters at their start marks, facing each other.
    void placeFighters();
    void applyStageBuff();
    // The hold check of the states that let time run: true when this step is held.
    bool holdCheck();
    // One fighter shown alone at the centre in a motion of its own (intro, win pose).
    void poseAlone(PlayerCharacter& shown, PlayerCharacter* hidden, const char* motion);
    void setBothActive(uint8_t value);
    // Gives the round to r (0, 1 or 2 for both) and decides the match once a side has won enough.
    void awardRound(int32_t result);
    int32_t resultByHp() const;
    int32_t resultByKnockOut() const;
    // The round ends: no card points, no buffs, the clock stops, recording stops.
    void stopRound();
    void leaveRoundActive();
    bool isHeldOrHolding(const PlayerCharacter& fighter) const;
    bool isVersus() const;
    // y of the fighter posing alone: facing the camera from the local player's side.
    float soloYaw() const;
};
