/*
 * Holds the settings that do not come from the loaded resource and gives derived classes virtual
 * getters to replace. AppSettings overrides the title id, the revision and the development flag,
 * and reads the protected product name and version directly for its label and report. Several
 * texts start from the constants, and platform naming is static, so it needs no settings object.
 */
#pragma once

// The base of the application settings: creation time, a few settings texts with fixed defaults, and
// the device identifier, read from the device once per settings object.

#include <chrono>
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/system_info.h"

class AppSettingsBase : public BaseBehaviour {
public:
    // GetPlatformName returns these texts and AppSettings stores the result among its extra
    // values, so a changed spelling reaches any code that compares it.
    static constexpr const char* kWindowsName = "Windows";
    static constexpr const char* kAndroidName = "Android";
    static constexpr const char* kAppleName = "iOS";
    static constexpr const char* kWindowsEditorName = "WindowsEditor";
    static constexpr const char* kMacEditorName = "MacEditor";
    static constexpr const char* kOtherName = "Other";

    static constexpr const char* kDefaultProductName = "Fighters";
    static constexpr const char* kDefaultVersion = "1.0.0";
    static constexpr const char* kDefaultProfile = "default";
    static constexpr const char* kDefaultLocale = "en";
    static constexpr const char* kDefaultChannel = "release";

    // Read once; an empty answer from the device is asked again next time.
    const std::string& get_DeviceId();
    static std::string GetPlatformName();
    static std::string GetPlatformName(platform::RuntimePlatform platform);

    std::chrono::system_clock::time_point get_CreatedAt() const { return createdAt_; }
    void set_CreatedAt(std::chrono::system_clock::time_point at) { createdAt_ = at; }
    bool get_Flag() const { return flag_; }
    int get_Number() const { return number_; }
    const std::string& get_ProductName() const { return productName_; }
    // Not const, because an override may fill titleId_ on the way, as AppSettings does from its
    // loaded title id.
    virtual std::string GetTitleId() { return titleId_; }
    const std::string& get_Version() const { return version_; }
    const std::string& get_Region() const { return region_; }
    const std::string& get_Profile() const { return profile_; }
    const std::string& get_Channel() const { return channel_; }
    virtual int get_Revision() const { return 0; }
    virtual bool get_IsDevelopment() const { return false; }
    static std::string GetEmptyText() { return {}; }

protected:
    // Taken when the object is constructed and kept until set_CreatedAt replaces it.
    std::chrono::system_clock::time_point createdAt_ = std::chrono::system_clock::now();
    bool flag_ = false;
    std::string deviceId_;
    std::string productName_ = kDefaultProductName;
    std::string titleId_;
    std::string version_ = kDefaultVersion;
    std::string region_;
    std::string profile_ = kDefaultProfile;
    int number_ = 0;
    std::string locale_ = kDefaultLocale;
    std::string channel_ = kDefaultChannel;
};
