#pragma once
// An inbox message, the second event of the same layout.
#include <string>

#include "game/backend/analytics/inbox_event.h"

class InboxEventB : public InboxEvent {
public:
    static constexpr const char* kEventName = "inbox_message_b";

    std::string get_EventName() const override { return kEventName; }
};
