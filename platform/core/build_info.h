#pragma once
// Facts about the build itself.
#include <optional>

namespace platform {

class BuildInfo {
public:
    // A development build (one built with assertions on); tests may switch it.
    static bool isDebugBuild();
    // A program started as a development build by its launch option (none: as built).
    static void setDevelopmentBuild(std::optional<bool> development);
    static void setDebugBuildForTests(std::optional<bool> debug) { setDevelopmentBuild(debug); }
};

}  // namespace platform
