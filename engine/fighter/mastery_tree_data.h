#pragma once
// The effect texts of a player's set-up: a JSON array of effects, each adding to one bonus pair by
// its effect category. The player record keeps the resulting pairs as its record stats.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fighter/player_setup_layout.h"

class MasteryTreeData {
public:
    static constexpr int kPairCount = PlayerSetupLayout::kRecordStatPairCount;
    using Pairs = std::array<PlayerSetupLayout::StatPair, kPairCount>;

    // The pair an effect category adds to; -1 for a category without one.
    static int pairOfCategory(int64_t category);

    // Zeroes the pairs, then adds each effect whose category has a pair and whose "EffectCategory",
    // "EffectMath" and "EffectValue" are numbers: math 0 adds the value to the flat value, 1
    // subtracts it, 2 adds (value - 1) x 100 to the percent value; other effects are skipped.
    // False, with all pairs zero, for a null text, a text that does not parse or a root that is not
    // an array.
    static bool parse(const char* text, size_t length, Pairs& pairs);
};
