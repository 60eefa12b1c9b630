#include "platform/core/application.h"

#include "platform/core/runtime.h"

namespace platform {

std::string Application::dataPath() {
    Runtime* r = Runtime::current();
    return r ? r->dataDirectory().string() : std::string{};
}

bool Application::isPlaying() {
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

}  // namespace platform
