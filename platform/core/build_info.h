#pragma once
// Facts about the build itself.
#include <optional>

namespace platform {

class BuildInfo {
public:
    // A development build (one built with assertions on); tests may switch it.
    static bool isDebugBuild();
    static void setDebugBuildForTests(std::optional<bool> debug);
};

}  // namespace platform
