#pragma once
// What the host may ask about the running battle as a whole.

namespace BattleCore {

class GameInfoInterface {
public:
    virtual ~GameInfoInterface() = default;
    virtual float getRoundTime() = 0;
    virtual float getGameSpeed() = 0;
    virtual void setGameSpeed(float speed) = 0;
    virtual bool isStalled() = 0;
    virtual int getWinner() = 0;
    virtual void getStatistics(int* out5) = 0;
    virtual int getRoundNumber() = 0;
    virtual bool isBattleActive() = 0;
};

}  // namespace BattleCore
