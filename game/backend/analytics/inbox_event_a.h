#pragma once
// A new unread inbox message.
#include <string>

#include "game/backend/analytics/inbox_event.h"

class InboxEventA : public InboxEvent {
public:
    // The name the earlier inbox event had, so the server's series goes on.
    static constexpr const char* kEventName = "inbox_message";

    std::string get_EventName() const override { return kEventName; }
};
