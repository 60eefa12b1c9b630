#pragma once

// Overrides for the debug log's files, placed on the log object (DebugLog::kLogObjectName). An empty
// text keeps the default.

#include <string>

#include "platform/core/behaviour.h"

class DebugLogSettings : public platform::Behaviour {
public:
    std::string m_logDirectory;
    std::string m_logFileName;
};
