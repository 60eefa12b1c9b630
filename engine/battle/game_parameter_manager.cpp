/*
 * Holds the rules in force as a record of its own, which can be replaced from a loaded resource by
 * apply() or parsed from text that arrives as an event message. Readers use currentRules(), which
 * falls back to default rules while no manager exists.
 */
#include "battle/game_parameter_manager.h"

#include <cstring>

#include "presentation/event_manager.h"

namespace {
GameParameterManager* g_gameParameterManager = nullptr;
}

bool GameParameterResourceData::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    if (!bytes || size == 0) return false;
    // Created on the first attach and reused by later ones.
    if (!record) record = std::make_unique<GameParameterRecord>();
    return record->parse(reinterpret_cast<const char*>(bytes.get()), size);
}

GameParameterManager* GameParameterManager::getInstance() {
    return g_gameParameterManager;
}

const GameParameterRecord& GameParameterManager::currentRules() {
    // Static: the record holds tables, and a battle step must not build them.
    static const GameParameterRecord defaults;
    return g_gameParameterManager ? *g_gameParameterManager->getParam() : defaults;
}

GameParameterManager* GameParameterManager::createInstance() {
    if (!g_gameParameterManager) g_gameParameterManager = new GameParameterManager();
    return g_gameParameterManager;
}

void GameParameterManager::destroyInstance() {
    delete g_gameParameterManager;
    g_gameParameterManager = nullptr;
}

GameParameterManager::GameParameterManager() {
    if (EventManager* events = EventManager::getInstance()) {
        // The handler captures this, so the destructor has to remove it before the object goes.
        events->registerHandler(
            kApplyMessage, kHandlerName,
            [this](int32_t, const void* data, uint32_t size) { applyMessage(data, size); });
    }
}

GameParameterManager::~GameParameterManager() {
    if (EventManager* events = EventManager::getInstance()) events->removeHandlersByOwner(kHandlerName);
    resource_.reset();
}

void GameParameterManager::apply(const GameParameterResourceHandle& resource) {
    const GameParameterResourceData* data = resource.get();
    // A resource that is absent, not loaded or without a record leaves the current rules as they
    // are.
    if (!data || data->getState() != vesk::ResourceData::kLoaded || !data->record) return;
    resource_ = resource;
    // Copied, so that a later message parses into the manager's record and leaves the resource's
    // untouched.
    record_ = *data->record;
}

void GameParameterManager::applyMessage(const void* data, uint32_t size) {
    const char* text = nullptr;
    int32_t length = 0;
    if (data && size >= kMessagePayloadSize) {
        // The payload carries a pointer to the text, not the text itself, followed by its length
        // at kMessageLengthOffset. Copying the bytes avoids any demand on the payload's alignment.
        std::memcpy(&text, data, sizeof text);
        std::memcpy(&length, static_cast<const uint8_t*>(data) + kMessageLengthOffset, sizeof length);
    }
    // A missing text counts as an empty one, which does not parse.
    if (!text || length <= 0 || length > kMaxMessageTextLength) return;
    // The length is positive here, so the cast keeps its value; a negative one would have become
    // enormous.
    record_.parse(text, static_cast<size_t>(length));
}
