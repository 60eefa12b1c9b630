#include "game/data/profile_state.h"

#include "game/backend/services/main_data_service.h"
#include "game/framework/service_locator.h"
#include "platform/core/player_prefs.h"

std::string ProfileState::ProfileName() const {
    MainDataService* mainData = ServiceLocator::Find<MainDataService>();
    return mainData ? mainData->Profile.get_Value() : std::string();
}

std::string ProfileState::GetName() const {
    return UsesPresetData ? platform::PlayerPrefs::GetString(kPresetNameKey, "") : ProfileName();
}

std::string ProfileState::GetId() const {
    return UsesPresetData ? platform::PlayerPrefs::GetString(kPresetIdKey, "") : ProfileName();
}
