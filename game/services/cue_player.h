#pragma once

// Plays one cue of one sheet on the shared effect source; nothing when that source object is absent.

#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"

namespace platform {
class TypeRegistry;
}

class CuePlayer : public platform::Behaviour {
public:
    std::string sheet;
    std::string cue;

    std::uint32_t Play() const;

    static void RegisterType(platform::TypeRegistry& registry);
};
