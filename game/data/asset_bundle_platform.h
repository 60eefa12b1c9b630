#pragma once

// The folder (and manifest bundle) name of a platform's bundles.

#include <optional>
#include <string>

class AssetBundlePlatform {
public:
    static constexpr int kMacOs = 1;
    static constexpr int kWindows = 2;
    static constexpr int kIPhone = 8;
    static constexpr int kAndroid = 11;
    static constexpr int kWebGl = 17;
    // This headless runtime counts as a desktop player of the Linux kind.
    static constexpr int kLinux = 13;

    AssetBundlePlatform() = delete;

    // Throws std::runtime_error on a platform without bundles.
    static std::string GetPlatformName();
    static std::optional<std::string> GetPlatformFolder(int platform);
};
