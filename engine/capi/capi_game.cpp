// C entry points: queries on the running battle as a whole.
#include <cstring>

#include "battle/engine.h"
#include "battle/game_info_interface.h"
#include "battle_core.h"

namespace {

// Answers the host's questions about the battle through the engine's GameInfoInterface. Either the
// engine or that interface may be absent; gameInfo() folds both cases into null, and each entry
// then gives its own neutral answer.
BattleCore::GameInfoInterface* gameInfo() {
    BattleCore::Engine* engine = BattleCore::Engine::getInstance();
    return engine ? engine->getGameInfo() : nullptr;
}

}  // namespace

extern "C" {

// The negative default keeps a missing battle apart from a clock that stands at 0.
float BattleCoreGameGetRoundTime(void) {
    auto* info = gameInfo();
    return info ? info->getRoundTime() : -1.0f;
}

float BattleCoreGameGetSpeed(void) {
    auto* info = gameInfo();
    return info ? info->getGameSpeed() : 1.0f;
}

void BattleCoreGameSetSpeed(float speed) {
    if (auto* info = gameInfo()) info->setGameSpeed(speed);
}

int BattleCoreGameIsStalled(void) {
    auto* info = gameInfo();
    return info && info->isStalled() ? 1 : 0;
}

int BattleCoreGameGetWinner(void) {
    auto* info = gameInfo();
    return info ? info->getWinner() : -1;
}

// out5 needs room for five ints; without a battle all five are zeroed, so the caller never reads
// stale values.
void BattleCoreGameGetSettings(int* out5) {
    if (!out5) return;
    if (auto* info = gameInfo()) {
        info->getStatistics(out5);
    } else {
        std::memset(out5, 0, 5 * sizeof(int));
    }
}

int BattleCoreGameGetRoundNumber(void) {
    auto* info = gameInfo();
    return info ? info->getRoundNumber() : 0;
}

int BattleCoreGameIsBattleActive(void) {
    auto* info = gameInfo();
    return info && info->isBattleActive() ? 1 : 0;
}

}  // extern "C"
