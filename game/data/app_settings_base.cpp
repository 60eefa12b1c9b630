/*
 * Names the running platform with fixed words and keeps the device identifier once the device has
 * given one.
 */
#include "game/data/app_settings_base.h"

const std::string& AppSettingsBase::get_DeviceId() {
    if (deviceId_.empty()) deviceId_ = platform::SystemInfo::deviceUniqueIdentifier();
    return deviceId_;
}

std::string AppSettingsBase::GetPlatformName() {
    return GetPlatformName(platform::SystemInfo::platform());
}

// Depends on its argument alone, so a platform other than the running one can be asked for;
// unlisted ones give kOtherName.
std::string AppSettingsBase::GetPlatformName(platform::RuntimePlatform platform) {
    switch (platform) {
        case platform::RuntimePlatform::WindowsPlayer:
            return kWindowsName;
        case platform::RuntimePlatform::Android:
            return kAndroidName;
        // Phone and Mac players share one name, while the Mac editor has its own.
        case platform::RuntimePlatform::IPhonePlayer:
        case platform::RuntimePlatform::OSXPlayer:
            return kAppleName;
        case platform::RuntimePlatform::WindowsEditor:
            return kWindowsEditorName;
        case platform::RuntimePlatform::OSXEditor:
            return kMacEditorName;
        default:
            return kOtherName;
    }
}
