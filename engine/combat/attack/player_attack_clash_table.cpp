#include "combat/attack/player_attack_clash_table.h"

#include <array>

namespace attack_clash {
namespace {

constexpr int kClasses = kMaxClass + 1;
// Rows: own class, columns: other class; the rows of classes 2 to 8 are all kNothing.
constexpr std::array<std::array<uint8_t, kClasses>, kClasses> kTable{{
    {2, 1, 1, 1, 1, 1, 0, 1, 0},
    {0, 2, 1, 1, 0, 0, 0, 1, 0},
}};

}  // namespace

Rule lookup(uint32_t ownClass, uint32_t otherClass) {
    if (ownClass > kMaxClass || otherClass > kMaxClass) return kNothing;
    return static_cast<Rule>(kTable[ownClass][otherClass]);
}

bool cancelsOwn(uint32_t ownClass, uint32_t ownStrength, uint32_t otherClass, uint32_t otherStrength) {
    switch (lookup(ownClass, otherClass)) {
        case kCancelOwn:
            return true;
        case kCancelUnlessStronger:
            return ownStrength <= otherStrength;
        default:
            return false;
    }
}

}  // namespace attack_clash
