#pragma once
// Drives one battle from the host's battle-mode request to its end. This is the battle's
// frame: it owns the battle-wide services and flushes the event queue after every step.
#include <cstdint>
#include <deque>
#include <memory>

class NetworkGameManager;
class PlayerBattleInfo;
class PlayerCharacter;

namespace BattleCore {
class GameInfoInterface;
class PlayerInterface;
}  // namespace BattleCore

// Engine-wide battle type (first value of host message 6); -1 while no battle sequencer exists.
extern int32_t battleType;

class BattleSequencer {
public:
    struct Config {
        int32_t mode = 0;
    };

    static constexpr int kModeVersus = 2;
    static constexpr int kModeLocalKind2 = 6;

    explicit BattleSequencer(Config config);
    ~BattleSequencer();
    BattleSequencer(const BattleSequencer&) = delete;
    BattleSequencer& operator=(const BattleSequencer&) = delete;

    void update();
    bool isReady() const;
    BattleCore::PlayerInterface* getPlayerInterface(int side) const;
    BattleCore::GameInfoInterface* getGameInfo() const;

    void getCameraData(float* position, float* rotation, float* fov);
    void playCameraAnimation(const char* name, int a, int b, int c);
    void shakeCamera(float a, float b);
    void forceGameCamera(int frames);

    int32_t mode() const { return mode_; }
    int32_t localIndex() const { return localIndex_; }
    int32_t roundSeconds() const { return roundSeconds_; }
    bool startRequested() const { return startRequested_; }
    bool sceneReady() const { return sceneReady_ != 0; }
    int32_t repeatAfterWin() const { return repeatAfterWin_; }

private:
    void registerHandlers();
    // Takes the start once requested: the side played here and the local record sent to the peer.
    void takeStart(NetworkGameManager& manager);
    // Takes both records once the manager has them and starts their character loads.
    void takePlayers(const NetworkGameManager& manager);
    // Creates both fighters once both records and the common data have loaded.
    void createFighters();
    // The record of the side; null when the side is not 0 or 1 or its record is absent.
    PlayerBattleInfo* recordOfSide(int32_t side) const;

    int32_t mode_;
    int32_t localIndex_ = 0;
    int32_t repeatAfterWin_ = 0;
    std::shared_ptr<PlayerBattleInfo> localPlayer_;
    std::shared_ptr<PlayerBattleInfo> remotePlayer_;
    // Bound to the records' resources: released before them.
    std::shared_ptr<PlayerCharacter> localFighter_;
    std::shared_ptr<PlayerCharacter> remoteFighter_;
    std::unique_ptr<BattleCore::GameInfoInterface> gameInfo_;
    int32_t roundSeconds_ = -1;
    std::deque<uint32_t> handlerHandles_;
    uint8_t sceneReady_ = 0;
    bool startRequested_ = false;
    bool started_ = false;
    bool fightersCreated_ = false;
};
