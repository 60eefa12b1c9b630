#pragma once
// The battle's answers to the host's game queries: round clock, game speed, hold, winner, round
// number, whether the fight runs, and side 0's statistics. The battle sequencer owns it and points it
// at its round controller once that exists; the controller is read only while it is alive.
#include <cstdint>
#include <memory>

#include "battle/game_info_interface.h"

class BattleController;

class GameInfoInterfaceImpl final : public BattleCore::GameInfoInterface {
public:
    GameInfoInterfaceImpl() = default;
    ~GameInfoInterfaceImpl() override;
    GameInfoInterfaceImpl(const GameInfoInterfaceImpl&) = delete;
    GameInfoInterfaceImpl& operator=(const GameInfoInterfaceImpl&) = delete;

    void setController(const std::shared_ptr<BattleController>& controller);

    // Remaining seconds of the round; -1 without a controller or without a time limit.
    float getRoundTime() override;
    // The battle time's speed; 1 without game time.
    float getGameSpeed() override;
    // From the following battle frame on, the newest call wins.
    void setGameSpeed(float speed) override;
    bool isStalled() override;
    // -1 none yet, 0 or 1 the winning side, 2 a draw; the last one read stays after the controller.
    int getWinner() override;
    // Side 0's attack count, hit count, longest combo, flagged hits taken and reserved value.
    void getStatistics(int* out5) override;
    int getRoundNumber() override;
    bool isBattleActive() override;

private:
    std::shared_ptr<BattleController> lock() const { return controllerRef_.lock(); }

    std::weak_ptr<BattleController> controllerRef_;
    int32_t cachedWinner_ = -1;
};
