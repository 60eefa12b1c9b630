#pragma once
// The three values analytics records carry about the player's context: a text, a count and a text.
#include <cstdint>
#include <string>

#include "game/framework/service_locator.h"

class AnalyticsContextSource : public virtual Service {
public:
    virtual std::string ContextValue() const = 0;
    virtual std::int32_t ContextCount() const = 0;
    virtual std::string ContextText() const = 0;
};
