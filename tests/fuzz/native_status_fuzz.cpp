// A status text from the native plug-in: it either reads as a decimal 32-bit integer, whose decimal form
// reads back the same, or fails with std::invalid_argument.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "game/backend/misc/native_status_receiver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const int code = NativeStatusReceiver::ParseCode(text);
        if (NativeStatusReceiver::ParseCode(std::to_string(code)) != code) std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
