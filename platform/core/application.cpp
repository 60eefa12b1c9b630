#include "platform/core/application.h"

#include <mutex>

#include "platform/core/runtime.h"

namespace platform {

std::string Application::dataPath() {
    Runtime* r = Runtime::current();
    return r ? r->dataDirectory().string() : std::string{};
}

namespace {
std::optional<bool> playingOverride;
}  // namespace

void Application::setIsPlayingOverride(std::optional<bool> playing) {
    playingOverride = playing;
}

bool Application::isPlaying() {
    if (playingOverride) return *playingOverride;
    Runtime* r = Runtime::current();
    return r && !r->quitting();
}

bool Application::isQuitting() {
    Runtime* r = Runtime::current();
    return r && r->quitting();
}

std::uint64_t Application::runId() {
    Runtime* r = Runtime::current();
    return r ? r->runId() : 0;
}

int Application::targetFrameRate() {
    Runtime* r = Runtime::current();
    return r ? r->targetFrameRate() : -1;
}

void Application::setTargetFrameRate(int framesPerSecond) {
    if (Runtime* r = Runtime::current()) r->setTargetFrameRate(framesPerSecond);
}

namespace {

struct OpenedUrls {
    std::mutex mutex;
    std::vector<std::string> urls;
};
OpenedUrls& opened() {
    static OpenedUrls urls;
    return urls;
}

}  // namespace

void Application::OpenURL(const std::string& url) {
    std::lock_guard lock(opened().mutex);
    opened().urls.push_back(url);
}

std::vector<std::string> Application::openedUrls() {
    std::lock_guard lock(opened().mutex);
    return opened().urls;
}

void Application::clearOpenedUrls() {
    std::lock_guard lock(opened().mutex);
    opened().urls.clear();
}

}  // namespace platform
