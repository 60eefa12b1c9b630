/*
 * Answers from a process-wide override when one is set, otherwise from NDEBUG.
 */
#include "platform/core/build_info.h"

namespace platform {

namespace {

std::optional<bool>& debugBuildOverride() {
    static std::optional<bool> value;
    return value;
}

}  // namespace

bool BuildInfo::isDebugBuild() {
    // Tests that a value is present, so an override of false wins too.
    if (debugBuildOverride()) return *debugBuildOverride();
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void BuildInfo::setDevelopmentBuild(std::optional<bool> development) {
    debugBuildOverride() = development;
}

}  // namespace platform
