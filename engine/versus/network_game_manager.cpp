/*
 * Owns the single global manager and supplies the answers shared by managers that have no session.
 * createInstance picks the concrete class once and later calls return that same object until
 * destroyInstance. The default queries report size 0 with a pointer to a shared empty block, so
 * callers can use the result without a null test.
 */
#include "versus/network_game_manager.h"

#include "battle_core_messages.h"
#include "versus/network_game_manager_local.h"
#include "versus/network_game_manager_network.h"
#include "presentation/event_manager.h"

namespace {

NetworkGameManager* g_instance = nullptr;

}  // namespace

NetworkGameManager* NetworkGameManager::getInstance() {
    return g_instance;
}

NetworkGameManager* NetworkGameManager::createInstance(int32_t type) {
    if (g_instance != nullptr) return g_instance;
    NetworkGameManager* created = nullptr;
    switch (type) {
        case kTypeLocal:
        case kTypeLocalAlt:
            created = new NetworkGameManagerLocal();
            break;
        case kTypeNetwork:
            created = new NetworkGameManagerNetwork();
            break;
        default:
            return nullptr;
    }
    if (created == nullptr) return nullptr;
    // Set after construction, so the constructors still see the default type.
    created->managerType_ = type;
    g_instance = created;
    return g_instance;
}

void NetworkGameManager::destroyInstance() {
    NetworkGameManager* doomed = g_instance;
    // Cleared before the delete, so getInstance answers null while the destructor runs.
    g_instance = nullptr;
    delete doomed;
}

const void* NetworkGameManager::emptyBlock() {
    // Static storage keeps the returned pointer valid after the call.
    static const uint8_t kEmpty[1] = {0};
    return kEmpty;
}

void NetworkGameManager::Start(int32_t /*argument*/) {
    Update();
}

const void* NetworkGameManager::GetPathData(int32_t /*index*/, int32_t* size) {
    if (size != nullptr) *size = 0;
    return emptyBlock();
}

const void* NetworkGameManager::ReceiveFreeString(int32_t* flag, int32_t* size) {
    if (flag != nullptr) *flag = 0;
    if (size != nullptr) *size = 0;
    return emptyBlock();
}

void NetworkGameManager::closeSession() {
    statusCallback = nullptr;
    dataCallback = nullptr;
    matchEndCallback = nullptr;
}

void NetworkGameManager::registerMessageHandlers(const char* setPlayerName, const char* setStageName) {
    EventManager* events = EventManager::getInstance();
    if (events == nullptr) return;
    // Both handlers capture this, so they must be gone before the manager is. The derived
    // destructors remove them by the same names passed here.
    events->registerHandler(BATTLE_MESSAGE_SET_PLAYER, setPlayerName,
                            [this](int32_t, const void* data, uint32_t size) { onSetPlayer(data, size); });
    events->registerHandler(BATTLE_MESSAGE_SET_STAGE, setStageName,
                            [this](int32_t, const void* data, uint32_t size) { onSetStage(data, size); });
}
