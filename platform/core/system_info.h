#pragma once
// Facts about the device the application runs on. Headless, so the values are fixed constants of this
// runtime; tests may replace them through current().
#include <string>

namespace platform {

// The runtime platform numbering the game's settings switch on.
enum class RuntimePlatform : int {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
};

struct SystemInfoValues {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string deviceUniqueIdentifier;  // empty: made once per process on first read
    bool makeDeviceIdentifier = true;    // false: an empty identifier reads as empty (no id available)
    std::string operatingSystem = "Linux (headless)";
    std::string engineVersion = "platform 1.0";
    std::string deviceName = "headless";
    std::string deviceType = "Desktop";
    std::string deviceModel = "headless runtime";
    std::string graphicsDeviceVendor = "none";
    int graphicsDeviceId = 0;
    std::string graphicsDeviceName = "null device";
    std::string graphicsDeviceVersion = "none";
    std::string processorType = "generic";
    int systemMemorySize = 0;
    int graphicsShaderLevel = 0;
    int graphicsMemorySize = 0;
    int maxTextureSize = 0;
    bool supports3DTextures = false;
    bool supportsImageEffects = false;
    bool supportsShadows = false;
};

class SystemInfo {
public:
    // What a device without an identifier reports in its place.
    static constexpr const char* kUnsupportedIdentifier = "n/a";

    static SystemInfoValues& current();
    static std::string deviceUniqueIdentifier();
    static RuntimePlatform platform() { return current().platform; }
};

}  // namespace platform
