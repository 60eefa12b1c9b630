#include "battle/game_parameter_manager.h"

#include <cstring>

#include "battle_core_messages.h"
#include "base/resource/resource_list.h"
#include "base/resource/type_codes.h"
#include "presentation/event_manager.h"

namespace {
GameParameterManager* g_gameParameterManager = nullptr;
}

bool GameParameterResourceData::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    if (!bytes || size == 0) return false;
    if (!record) record = std::make_unique<GameParameterRecord>();
    return record->parse(reinterpret_cast<const char*>(bytes.get()), size);
}

GameParameterManager* GameParameterManager::getInstance() {
    return g_gameParameterManager;
}

const GameParameterRecord& GameParameterManager::currentRules() {
    return GameParameterSource::currentRules();
}

GameParameterManager* GameParameterManager::createInstance() {
    if (!g_gameParameterManager) {
        g_gameParameterManager = new GameParameterManager();
        GameParameterSource::install(g_gameParameterManager);
    }
    return g_gameParameterManager;
}

void GameParameterManager::destroyInstance() {
    if (g_gameParameterManager) GameParameterSource::install(nullptr);
    delete g_gameParameterManager;
    g_gameParameterManager = nullptr;
}

GameParameterManager::GameParameterManager() {
    if (EventManager* events = EventManager::getInstance()) {
        events->registerHandler(
            BATTLE_MESSAGE_GAME_PARAMETERS, kHandlerName,
            [this](int32_t, const void* data, uint32_t size) { applyMessage(data, size); });
    }
}

GameParameterManager::~GameParameterManager() {
    if (EventManager* events = EventManager::getInstance()) events->removeHandlersByOwner(kHandlerName);
    resource_.reset();
}

void GameParameterManager::apply(const GameParameterResourceHandle& resource) {
    const GameParameterResourceData* data = resource.get();
    if (!data || data->getState() != vesk::ResourceData::kLoaded || !data->record) return;
    resource_ = resource;
    record_ = *data->record;
}

void GameParameterManager::applyCommonData(const vesk::ResourceList& commonList) {
    GameParameterResourceHandle file;
    file.bind(commonList.GetResource(vesk::kTypeGameParameter, "GameParam"));
    apply(file);
}

void GameParameterManager::applyMessage(const void* data, uint32_t size) {
    const char* text = nullptr;
    int32_t length = 0;
    if (data && size >= sizeof(BattleTextPayload)) {
        BattleTextPayload payload;
        std::memcpy(&payload, data, sizeof payload);
        text = reinterpret_cast<const char*>(static_cast<uintptr_t>(payload.Text));
        length = payload.Length;
    }
    // A missing text counts as an empty one, which does not parse.
    if (!text || length <= 0 || length > kMaxMessageTextLength) return;
    record_.parse(text, static_cast<size_t>(length));
}
