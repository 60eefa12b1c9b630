/*
 * Maps platform codes to bundle folder names in one switch, and names the running platform by
 * sending the fixed code kLinux through it, so GetPlatformName answers "linux".
 */
#include "game/data/asset_bundle_platform.h"

#include <stdexcept>

std::optional<std::string> AssetBundlePlatform::GetPlatformFolder(int platform) {
    switch (platform) {
        case kMacOs:
            return "osx";
        case kWindows:
            return "windows";
        case kIPhone:
            return "ios";
        case kAndroid:
            return "android";
        case kWebGl:
            return "webgl";
        case kLinux:
            return "linux";
        // An unlisted code, such as 3, gives nullopt rather than an exception.
        default:
            return std::nullopt;
    }
}

std::string AssetBundlePlatform::GetPlatformName() {
    const auto folder = GetPlatformFolder(kLinux);
    if (!folder) throw std::runtime_error("AssetBundlePlatform: this platform has no bundles");
    return *folder;
}
