/*
 * Answers each query from its live source: the round controller, the game clocks or the battle
 * statistics. The controller is locked anew for every call, so it cannot vanish while being read,
 * and once it is gone the queries fall back to fixed values or, for the winner, to the last one
 * seen.
 */
#include "battle/game_info_interface_impl.h"

#include "base/chronometer.h"
#include "battle/battle_controller.h"
#include "battle/battle_statistics.h"

namespace {

constexpr float kEndless = -1.0f;

}  // namespace

GameInfoInterfaceImpl::~GameInfoInterfaceImpl() = default;

void GameInfoInterfaceImpl::setController(const std::shared_ptr<BattleController>& controller) {
    controllerRef_ = controller;
}

float GameInfoInterfaceImpl::getRoundTime() {
    const std::shared_ptr<BattleController> controller = lock();
    if (!controller || !controller->roundTimer) return -1.0f;
    return controller->roundTimer->remainingSeconds();
}

float GameInfoInterfaceImpl::getGameSpeed() {
    const ChronometerManager* clocks = ChronometerManager::getInstance();
    if (!clocks) return 1.0f;
    const std::shared_ptr<Chronometer> battle = clocks->getChronometer(ChronometerManager::kBattleSlot);
    return battle ? battle->getSpeed() : 1.0f;
}

void GameInfoInterfaceImpl::setGameSpeed(float speed) {
    if (ChronometerManager* clocks = ChronometerManager::getInstance()) {
        // Writes to kGameSpeedSlot, while getGameSpeed() reads kBattleSlot, so the two are not a
        // plain setter and getter of one value.
        clocks->addSpeedEntry(0, ChronometerManager::kGameSpeedSlot, ChronometerManager::kGameSpeedPriority,
                              speed, kEndless, 0.0f);
    }
}

bool GameInfoInterfaceImpl::isStalled() {
    const std::shared_ptr<BattleController> controller = lock();
    // Engine::step() reads this to hold event sequences at time scale 0.
    return controller && controller->stalled != 0;
}

int GameInfoInterfaceImpl::getWinner() {
    // The cache is refreshed only by a call, so if the controller goes before anyone asks, the
    // answer stays -1.
    if (const std::shared_ptr<BattleController> controller = lock()) cachedWinner_ = controller->winner;
    return cachedWinner_;
}

void GameInfoInterfaceImpl::getStatistics(int* out5) {
    if (!out5) return;
    // Without statistics the five values are left as they were, so the caller should preset them.
    if (const BattleStatistics* statistics = BattleStatistics::getInstance()) statistics->getSummary(out5);
}

int GameInfoInterfaceImpl::getRoundNumber() {
    const std::shared_ptr<BattleController> controller = lock();
    return controller ? controller->roundIndex : 0;
}

bool GameInfoInterfaceImpl::isBattleActive() {
    const std::shared_ptr<BattleController> controller = lock();
    return controller && controller->battleActive != 0;
}
