/*
 * Publishes both events as string broadcasts on MessageHub; the names are mutable and read at each
 * broadcast, so listeners must subscribe under the text in force then.
 */
#include "game/backend/transport/backend_events.h"

#include "game/framework/message_hub.h"

std::string BackendEvents::RequestStartedEvent = "BackendRequestStarted";
std::string BackendEvents::RequestFinishedEvent = "BackendRequestFinished";

void BackendEvents::BroadcastRequestStarted(const std::string& name) {
    MessageHub::Broadcast<std::string>(RequestStartedEvent, name);
}

void BackendEvents::BroadcastRequestFinished(const std::string& name) {
    MessageHub::Broadcast<std::string>(RequestFinishedEvent, name);
}
