#include "game/data/profile_state.h"

#include "game/data/i_profile_source.h"
#include "game/framework/service_locator.h"
#include "platform/core/player_prefs.h"

std::string ProfileState::ProfileName() const {
    IProfileSource* mainData = ServiceLocator::Find<IProfileSource>();
    return mainData ? mainData->get_Profile().get_Value() : std::string();
}

std::string ProfileState::GetName() const {
    return UsesPresetData ? platform::PlayerPrefs::GetString(kPresetNameKey, "") : ProfileName();
}

std::string ProfileState::GetId() const {
    return UsesPresetData ? platform::PlayerPrefs::GetString(kPresetIdKey, "") : ProfileName();
}
