/*
 * Gives the game manager a result endpoint that passes each finished battle, with its two
 * callbacks, on to the API service.
 */
#include "game/boot/battle_result_wiring.h"

#include <memory>
#include <string>
#include <utility>

#include "game/backend/api_service.h"
#include "game/battle/game_manager.h"
#include "game/framework/debug_log.h"

void BattleResultWiring::Connect(GameManager& manager) {
    manager.set_ResultEndpoint([](const std::shared_ptr<BattleResult>& result,
                                  GameManager::Callback onSuccess, GameManager::ErrorCallback onError) {
        ApiService::Instance().FinishBattle(result, std::move(onSuccess), std::move(onError));
    });
}

// Looks the manager up at the time of the call, so it has to run after the game manager exists;
// otherwise no endpoint is set.
bool BattleResultWiring::ConnectRegistered() {
    GameManager* manager = GameManager::get_Instance();
    if (!manager) {
        DebugLog::LogWarning(kNoManager);
        return false;
    }
    Connect(*manager);
    return true;
}
