// Key notations and button-mask texts come from motion scripts: any text must read without reading
// past its end, whatever the key word it is matched against.
// Input: [4 bytes key word][text bytes].
#include <cstdint>
#include <cstring>
#include <string>

#include "fighter/fighter_ex_func.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    uint32_t keyWord = 0;
    std::memcpy(&keyWord, data, sizeof keyWord);
    // An exact-size copy with its terminator, so a read past the text is caught.
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
    FighterExFunc::matchKeyNotation(keyWord, text.c_str());
    FighterExFunc::parseButtonMask(text.c_str());
    return 0;
}
