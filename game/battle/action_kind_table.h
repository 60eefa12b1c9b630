#pragma once
// The action kinds tutorial code names, as input-word masks and button labels.
#include <cstdint>
#include <string_view>

class ActionKindTable {
public:
    static constexpr int kKindCount = 10;

    // std::out_of_range for a kind outside 0-9.
    static int32_t GetMask(int kind);
    static std::string_view GetLabel(int kind);
};
