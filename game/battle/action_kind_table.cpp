/*
 * Answers mask and label lookups from one constant table, with a shared range check in front of
 * both.
 */
#include "game/battle/action_kind_table.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

struct ActionKind {
    int32_t mask;
    std::string_view label;
};

// The three corner buttons and two further buttons share one label; swipes and presses have their own.
constexpr std::string_view kButtonLabel = "Button";
// The position in the table is the kind, so the order must hold. Kinds 7 and 9 share mask 0x1C20,
// so a mask alone does not identify a kind.
constexpr std::array<ActionKind, ActionKindTable::kKindCount> kKinds = {{
    {0x10000, kButtonLabel},
    {0x20000, kButtonLabel},
    {0x40000, kButtonLabel},
    {0x80000, kButtonLabel},
    {0x100000, kButtonLabel},
    {4, "Swipe back"},
    {8, "Swipe forward"},
    {0x1C20, "Attack"},
    {0x2000, "Guard"},
    {0x1C20, "Combo"},
}};

// The check precedes the cast, which would turn -1 into a huge index.
const ActionKind& kindOf(int kind) {
    if (kind < 0 || kind >= ActionKindTable::kKindCount)
        throw std::out_of_range("ActionKindTable: no action kind " + std::to_string(kind));
    return kKinds[static_cast<std::size_t>(kind)];
}

}  // namespace

int32_t ActionKindTable::GetMask(int kind) {
    return kindOf(kind).mask;
}

std::string_view ActionKindTable::GetLabel(int kind) {
    return kindOf(kind).label;
}
