/*
 * Holds one process-wide atomic flag, so a quit asked for on one thread is seen by a host polling
 * on another.
 */
#include "platform/core/quit_request.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<bool> quitRequested{false};
}

void QuitRequest::Quit() { quitRequested.store(true); }
bool QuitRequest::requested() { return quitRequested.load(); }
void QuitRequest::reset() { quitRequested.store(false); }

}  // namespace platform
