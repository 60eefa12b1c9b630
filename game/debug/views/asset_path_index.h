#pragma once
// A scene's list of asset paths, searched by key for the battle code.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/base_behaviour.h"

class AssetPathIndex : public BaseBehaviour {
public:
    // A key matches the paths that contain prefix + key + suffix.
    static constexpr const char* kPatternPrefix = "/";
    static constexpr const char* kPatternSuffix = ".";
    static constexpr const char* kSeparator = "/";

    // Filled in the scene; created empty when the scene gave none.
    std::optional<std::vector<std::string>> Paths;

    // The listed paths that contain the key's pattern, in list order; empty when none does.
    std::vector<std::string> FindNames(std::string_view key) const;
    // The same hits under the runtime's resource root.
    std::vector<std::string> FindFullPaths(std::string_view key) const;

protected:
    void Awake() override;
};
