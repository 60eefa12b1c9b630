/*
 * Keeps one process-wide client pointer, null at start, which this code never deletes.
 */
#include "platform/backend/backend_client.h"

namespace platform::backend {

namespace {
BackendClient* current = nullptr;
}

BackendClient* BackendClient::Current() {
    return current;
}
void BackendClient::SetCurrent(BackendClient* client) {
    current = client;
}

}  // namespace platform::backend
