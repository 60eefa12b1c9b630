#pragma once
// Drives one battle from the host's battle-mode request to its end: sets up the battle-wide
// services, waits for the host's start, takes both player records from the network game manager,
// loads the stage and both characters, waits for the host's scene, then runs the round controller
// and finally ends the match. Each step it pumps the match link and flushes the event queue.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>

#include "battle/util_state_machine.h"
#include "presentation/stage_model_controller.h"

class BattleController;
class GameInfoInterfaceImpl;
class NetworkGameManager;
class PlayerBattleInfo;

namespace BattleCore {
class GameInfoInterface;
class PlayerInterface;
}  // namespace BattleCore

class BattleSequencer : public zl::utility::utilStateMachine<BattleSequencer> {
public:
    struct Config {
        int32_t mode = 0;
    };

    // Battle modes with a meaning of their own; any other is a local battle.
    static constexpr int kModeVersus = 2;
    static constexpr int kModeNoIntro = 3;
    static constexpr int kModeLocalKind2 = 6;

    // Sync point of the match link: both sides have loaded.
    static constexpr int32_t kSyncLoaded = 1;
    // What the status callback hears when the link closes during a battle.
    static constexpr int kStatusLinkClosed = 99;
    // How long a versus battle waits for its peer in each waiting state (its record, its load, the
    // rematch answer, the session's end) before it drops the link as closed.
    static constexpr int32_t kDefaultPeerWaitMilliseconds = 60'000;
    // The bound of every later wait; 0 or less restores the default. Process-wide.
    static void setPeerWaitLimit(int32_t milliseconds);
    static int32_t peerWaitLimit();

    explicit BattleSequencer(Config config);
    ~BattleSequencer() override;
    BattleSequencer(const BattleSequencer&) = delete;
    BattleSequencer& operator=(const BattleSequencer&) = delete;

    // One engine step: pumps the link, runs the states, flushes the events to the host.
    void update();
    // The whole battle sequence has finished.
    bool isReady() const { return isState(&BattleSequencer::stateDone); }
    BattleCore::PlayerInterface* getPlayerInterface(int side) const;
    BattleCore::GameInfoInterface* getGameInfo() const;

    void getCameraData(float* position, float* rotation, float* fieldOfView);
    void playCameraAnimation(const char* name, int a, int b, int c);
    void shakeCamera(float a, float b);
    void forceGameCamera(int frames);

    int stateInit();
    int stateWaitStart();
    int stateStart();
    int stateWaitPlayers();
    int stateLoad();
    int stateNoPlayer();
    int stateWaitLoad();
    int stateWaitPeerLoad();
    int stateLoaded();
    int stateSetup();
    int stateBattle();
    int stateMatchEnd();
    int stateAbort();
    int stateFinalize();
    int stateDone();

    int32_t mode() const { return mode_; }
    int32_t localIndex() const { return localIndex_; }
    int32_t roundSeconds() const { return roundSeconds_; }
    bool sceneReady() const { return sceneReady_ != 0; }
    int32_t repeatAfterWin() const { return repeatAfterWin_; }
    const std::shared_ptr<BattleController>& controller() const { return controller_; }
    const StageModelController& stage() const { return stage_; }

private:
    void registerHandlers();
    // The record of the side; null when the side is not 0 or 1 or its record is absent.
    PlayerBattleInfo* recordOfSide(int32_t side) const;
    // A closed link ends the battle: the host hears of it, the sequencer aborts. True when closed.
    bool abortWhenClosed(NetworkGameManager& manager);
    // True once a versus wait in this state has lasted past the bound; the clock starts at the
    // state's first waiting step.
    bool waitedTooLong(NetworkGameManager* manager, int (BattleSequencer::*state)());
    // A wait past the bound ends as a closed link: the host hears status 99, the session closes
    // and the sequencer aborts.
    void abortWhenWaitedTooLong(NetworkGameManager* manager, int (BattleSequencer::*state)());

    int32_t mode_;
    int32_t localIndex_ = 0;
    int32_t repeatAfterWin_ = 0;
    std::shared_ptr<PlayerBattleInfo> localPlayer_;
    std::shared_ptr<PlayerBattleInfo> remotePlayer_;
    std::shared_ptr<BattleController> controller_;
    StageModelController stage_;
    std::unique_ptr<GameInfoInterfaceImpl> gameInfo_;
    int32_t roundSeconds_ = -1;
    std::deque<uint32_t> handlerHandles_;
    uint8_t sceneReady_ = 0;
    int (BattleSequencer::*waitingState_)() = nullptr;
    std::chrono::steady_clock::time_point waitStart_;
};
