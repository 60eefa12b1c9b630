#pragma once
// The action kinds tutorial code names, as input-word masks and button labels.
#include <cstdint>
#include <string_view>

class ActionKindTable {
public:
    static constexpr int kKindCount = 10;
    // The battle's own action kinds are the first five, the buttons.
    static constexpr int kBattleKindCount = 5;

    static constexpr bool IsBattleKind(int kind) { return kind >= 0 && kind < kBattleKindCount; }

    // std::out_of_range for a kind outside 0-9.
    static int32_t GetMask(int kind);
    static std::string_view GetLabel(int kind);
};
