#pragma once
// Texts handed to the engine inside a record: a zero-terminated copy at a 64-bit address, made
// for the call and freed after it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NativeText {
public:
    // A new zero-terminated copy; none gives 0.
    static uint64_t Copy(const std::optional<std::string>& text);
    static uint64_t Copy(std::string_view text);
    // Frees a copy and sets the address to 0.
    static void Free(uint64_t& address);
    // The text at an address; 0 gives none.
    static std::optional<std::string> Read(uint64_t address);
};
