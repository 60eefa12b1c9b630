/*
 * Holds one callback for the whole program; installing another replaces it, and an empty one turns
 * marking off.
 */
#include "game/framework/background_request_marker.h"

#include <utility>

namespace {

// Built on first use, whatever the static initialisation order.
BackgroundRequestMarker& installed() {
    static BackgroundRequestMarker marker;
    return marker;
}

}  // namespace

void InstallBackgroundRequestMarker(BackgroundRequestMarker marker) {
    installed() = std::move(marker);
}

void MarkBackgroundRequest(const std::string& name) {
    if (installed()) installed()(name);
}
