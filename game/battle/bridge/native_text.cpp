/*
 * Copies texts to malloc memory passed around as 64-bit integers, reads them back and frees them.
 */
#include "game/battle/bridge/native_text.h"

#include <cstdlib>
#include <cstring>
#include <new>

uint64_t NativeText::Copy(std::string_view text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (!copy) throw std::bad_alloc();
    std::memcpy(copy, text.data(), text.size());
    // An empty text still gets one byte and a non-zero address, so it stays distinct from none.
    copy[text.size()] = '\0';
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(copy));
}

uint64_t NativeText::Copy(const std::optional<std::string>& text) {
    // The explicit view selects the other overload; a plain std::string would fit both.
    return text ? Copy(std::string_view(*text)) : 0;
}

void NativeText::Free(uint64_t& address) {
    std::free(reinterpret_cast<void*>(static_cast<uintptr_t>(address)));
    address = 0;
}

std::optional<std::string> NativeText::Read(uint64_t address) {
    if (address == 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(static_cast<uintptr_t>(address)));
}
