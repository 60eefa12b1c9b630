#include "platform/core/random_bytes.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace platform {

std::string RandomBytes::Hex(std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // Straight from the kernel's generator: no library may stand a seeded or hardware-only source in.
    std::vector<unsigned char> bytes(count);
    for (std::size_t got = 0; got < count;) {
        const ssize_t n = getrandom(bytes.data() + got, count - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        got += static_cast<std::size_t>(n);
    }
    std::string text;
    text.reserve(count * 2);
    for (const unsigned char byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xfu]);
    }
    return text;
}

}  // namespace platform
