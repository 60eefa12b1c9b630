/*
 * Answers from the current Runtime at each call, with a fixed fallback when there is none. The
 * play override, the chosen language and the recorded addresses are kept here, outside the
 * runtime, and only the addresses are guarded by a mutex.
 */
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
    // The override wins even without a runtime or during shutdown.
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
// The language set for one runtime instance; a new runtime starts in English again.
struct ChosenLanguage {
    std::uint64_t runId = 0;
    int language = Application::kEnglish;
};
ChosenLanguage chosenLanguage;
}  // namespace

int Application::systemLanguage() {
    const std::uint64_t run = runId();
    // The choice counts only for the run that made it: a language set in run 3 is ignored in run
    // 4, which answers English.
    return run != 0 && chosenLanguage.runId == run ? chosenLanguage.language : kEnglish;
}

void Application::setSystemLanguage(int language) {
    if (const std::uint64_t run = runId(); run != 0) chosenLanguage = {run, language};
}

namespace {
std::mutex& urlMutex() {
    // Created on first use, so it exists even for a call made during static initialisation.
    static std::mutex mutex;
    return mutex;
}
std::vector<std::string>& urls() {
    static std::vector<std::string> opened;
    return opened;
}
}  // namespace

void Application::OpenURL(const std::string& url) {
    const std::lock_guard lock(urlMutex());
    urls().push_back(url);
}

std::vector<std::string> Application::openedURLs() {
    const std::lock_guard lock(urlMutex());
    // The copy is made before the lock is released.
    return urls();
}

void Application::clearOpenedURLs() {
    const std::lock_guard lock(urlMutex());
    urls().clear();
}

}  // namespace platform
