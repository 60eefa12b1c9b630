#pragma once
// The platform's random source for identifiers: bytes from the operating system's generator, never a
// seeded sequence, so two devices cannot draw the same id.
#include <cstddef>
#include <string>

namespace platform {

class RandomBytes {
public:
    RandomBytes() = delete;

    // `count` random bytes as lower-case hex (two digits each).
    static std::string Hex(std::size_t count);
};

}  // namespace platform
