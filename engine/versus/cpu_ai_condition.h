#pragma once
// A test an action must pass before the CPU starts it: a value read from the fighters, compared
// with a threshold.
#include <cstdint>

class CpuFighterView;

class CpuAICondition {
public:
    // Value types.
    static constexpr int32_t kAlways = 0;
    static constexpr int32_t kDistance = 1;
    static constexpr int32_t kReadySlotsOfKind = 2;
    static constexpr int32_t kGaugeFull = 3;
    static constexpr int32_t kOpponentHealth = 4;
    static constexpr int32_t kOwnHealth = 5;
    static constexpr int32_t kHealthLead = 6;
    static constexpr int32_t kOpponentReadySlots = 7;
    static constexpr int32_t kOwnReadySlots = 8;
    static constexpr int32_t kOwnStatus = 9;
    static constexpr int32_t kOpponentStatus = 10;
    static constexpr int32_t kOpponentStatus23 = 11;
    static constexpr int32_t kOpponentStatus27 = 12;
    static constexpr int32_t kOpponentAttacking = 13;
    static constexpr int32_t kOpponentStatus16 = 14;
    static constexpr int32_t kAllSlotsReady = 15;

    // Comparisons of the value v with the threshold t.
    static constexpr int32_t kLess = 1;            // v < t
    static constexpr int32_t kLessOrEqual = 2;     // v <= t
    static constexpr int32_t kEqualInt = 3;        // (int)v == (int)t
    static constexpr int32_t kNotEqualInt = 4;     // (int)v != (int)t
    static constexpr int32_t kGreaterOrEqual = 5;  // v >= t
    static constexpr int32_t kGreater = 6;         // v > t

    CpuAICondition(const CpuFighterView& owner, int32_t type, int32_t comparison, float threshold,
                   float param)
        : type(type), comparison(comparison), threshold(threshold), param(param), owner_(owner) {}

    // Types and comparisons outside the tables are false (type 0 is true without comparing).
    bool evaluate() const;
    // The value the condition compares; 0 for an unknown type.
    float value() const;

    int32_t type;
    int32_t comparison;
    float threshold;
    float param;
    // Kept as the records carry it; never read.
    int32_t unused = -1;

private:
    const CpuFighterView& owner_;
};
