// Server text through the JSON helpers: any bytes give a tree or none, and the relay logs whatever it
// cannot read; nothing escapes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/framework/data_util.h"
#include "game/framework/json_event_relay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto tree = DataUtil::ParseJson(text)) (void)DataUtil::ToJson(*tree);
    const JsonEventRelay<> relay;
    relay.Handle(TextPayload(text));
    return 0;
}
