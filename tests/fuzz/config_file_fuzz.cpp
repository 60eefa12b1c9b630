// The configuration reader: any text either gives a validated configuration or null with exactly one
// message; nothing escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/framework/config_file_validator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        ToolConfiguration::RegisterType(platform::TypeRegistry::instance());
        return true;
    }();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int messages = 0;
    const auto configuration =
        ConfigFileValidator::Parse(text, [&messages](const std::string&) { ++messages; });
    if ((configuration == nullptr) != (messages == 1)) std::abort();
    return 0;
}
