/*
 * Holds one process-wide folder path, which the readiness check and the cleaning both read.
 */
#include "platform/core/caching.h"

#include <system_error>

namespace platform {
namespace {

std::filesystem::path& folder() {
    // Built on first use, so it can be set even while other static objects are being initialised.
    static std::filesystem::path path;
    return path;
}

}  // namespace

void Caching::SetCacheFolder(std::filesystem::path path) {
    folder() = std::move(path);
}

const std::filesystem::path& Caching::cacheFolder() {
    return folder();
}

bool Caching::ready() {
    std::error_code error;
    return !folder().empty() && std::filesystem::is_directory(folder(), error);
}

bool Caching::CleanCache() {
    if (!ready()) return false;
    std::error_code error;
    bool clean = true;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
        // A separate code per entry lets cleaning go on past a failure and still report it.
        std::error_code removeError;
        std::filesystem::remove_all(entry.path(), removeError);
        if (removeError) clean = false;
    }
    return clean && !error;
}

}  // namespace platform
