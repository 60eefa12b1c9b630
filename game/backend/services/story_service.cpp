#include "game/backend/services/story_service.h"

#include <stdexcept>

#include "game/framework/service_locator.h"

StoryService* StoryService::Instance() {
    return ServiceLocator::Find<StoryService>();
}

void StoryService::Init(UserDataStore& userData) {
    userData_ = &userData;
}

void StoryService::ApplyProgress(UserDataStore& userData, const std::string& text) {
    nlohmann::ordered_json progress = nlohmann::ordered_json::parse(text);
    if (!progress.is_object() && !progress.is_null())
        throw std::invalid_argument("StoryService: the progress record is not an object");
    userData_ = &userData;
    progress_ = std::move(progress);
}
