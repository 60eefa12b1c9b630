#pragma once
// The story mode's service: the player's story progress as the server holds it. Only what the load
// chain needs so far: the service is initialised with the player's data and takes the progress record.
#include <nlohmann/json.hpp>
#include <string>

#include "game/framework/base_behaviour.h"

class UserDataStore;

class StoryService : public BaseBehaviour {
public:
    // The registered service, or null.
    static StoryService* Instance();

    void Init(UserDataStore& userData);
    // Replaces the progress as a whole; a text that is no JSON object throws and keeps the old one.
    void ApplyProgress(UserDataStore& userData, const std::string& text);

    bool get_IsInitialised() const { return userData_ != nullptr; }
    const nlohmann::ordered_json& get_Progress() const { return progress_; }

private:
    UserDataStore* userData_ = nullptr;
    nlohmann::ordered_json progress_;
};
