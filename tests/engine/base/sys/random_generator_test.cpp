/*
 * Checks RandomGenerator's seeding, next, range and nextWord against fixed numbers and against
 * separate implementations written in 64-bit arithmetic. Many range cases copy the generator first
 * and draw from this shadow by the expected rule. Comparing the four state words afterwards shows
 * that both consumed the same number of draws, which equal results alone would not prove. The
 * order of draws matters throughout, because every call to next changes the shared state that
 * later results come from.
 */
#include "base/sys/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The generator written out in wide integer arithmetic: words are held as signed values in
// [-2^31, 2^31), and a right shift is a floor division (or, for the textbook variant, logical).
class ReferenceGenerator {
public:
    // Reduces the seed to its 32-bit pattern, so -1 becomes 0xFFFFFFFF, and then stores four
    // successive outputs of the recurrence. From seed 0 the first is 12345. The product stays
    // below 2^63, so the masking after it loses nothing but the intended high bits.
    explicit ReferenceGenerator(std::int64_t seedValue, bool logicalShift = false) : logical_(logicalShift) {
        std::uint64_t x = static_cast<std::uint64_t>(seedValue) & kMask;
        for (std::int64_t& word : s_) {
            x = (x * 1103515245u + 12345u) & kMask;
            word = toSigned(x);
        }
    }

    std::int64_t word(int i) const { return s_[i]; }

    // Mixes the oldest word, s_[3], with the newest, s_[0], and then moves the words up by one.
    // The new word must be computed before the move, and the move must run from the end, or values
    // would be overwritten before use. The state keeps all 32 bits while the result drops the top
    // one: a new word of -1 is returned as 0x7FFFFFFF.
    std::uint32_t next() {
        const std::int64_t t = toSigned(bits(s_[3]) ^ ((bits(s_[3]) << 11) & kMask));
        const std::int64_t n = toSigned(bits(s_[0]) ^ bits(shift(s_[0], 19)) ^ bits(t) ^ bits(shift(t, 8)));
        s_[3] = s_[2];
        s_[2] = s_[1];
        s_[1] = s_[0];
        s_[0] = n;
        return static_cast<std::uint32_t>(bits(n) & 0x7FFFFFFFu);
    }

private:
    static constexpr std::uint64_t kMask = 0xFFFFFFFFu;

    static std::int64_t toSigned(std::uint64_t x) {
        x &= kMask;
        return x >= 0x80000000u ? static_cast<std::int64_t>(x) - 0x100000000 : static_cast<std::int64_t>(x);
    }
    static std::uint64_t bits(std::int64_t v) { return static_cast<std::uint64_t>(v) & kMask; }

    // Division truncates toward zero, so a negative value with a remainder needs one less to match
    // an arithmetic shift. For v = -1 and count 8, the quotient 0 becomes -1, whereas the logical
    // variant gives 0x00FFFFFF. For -256 the remainder is zero and -1 stands as it is.
    std::int64_t shift(std::int64_t v, int count) const {
        if (logical_) return static_cast<std::int64_t>(bits(v) >> count);
        const std::int64_t d = std::int64_t{1} << count;
        std::int64_t q = v / d;
        if (v % d != 0 && v < 0) --q;
        return q;
    }

    std::int64_t s_[4];
    bool logical_;
};

std::vector<std::uint32_t> draws(RandomGenerator& generator, int count) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint32_t>(generator.next()));
    return out;
}

bool sameState(const RandomGenerator& a, const RandomGenerator& b) {
    for (int i = 0; i < 4; ++i) {
        if (a.stateWord(i) != b.stateWord(i)) return false;
    }
    return true;
}

// Starts from another seed on purpose: after seed(0), nothing of the earlier state may remain.
TEST(RandomGeneratorSeed, ZeroGivesTheFirstFourLinearCongruentialOutputs) {
    RandomGenerator generator(123);
    generator.seed(0);
    EXPECT_EQ(static_cast<std::uint32_t>(generator.stateWord(0)), 12345u);
    EXPECT_EQ(static_cast<std::uint32_t>(generator.stateWord(1)), 3554416254u);
    EXPECT_EQ(static_cast<std::uint32_t>(generator.stateWord(2)), 2802067423u);
    EXPECT_EQ(static_cast<std::uint32_t>(generator.stateWord(3)), 3596950572u);
}

TEST(RandomGeneratorSeed, KnownDrawsAndReseedRestarts) {
    struct Case {
        std::int32_t seed;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        {0, {24823913, 2026253638, 1268427718, 1243274100, 1660185566, 722589403}},
        {20160421, {706637637, 1721554941, 936424078, 1088507313, 1717331631, 436172454}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        RandomGenerator generator(c.seed);
        EXPECT_EQ(draws(generator, 6), c.expected);
        // Six draws have moved the state on; seeding again must bring back the same sequence from
        // its start.
        generator.seed(c.seed);
        EXPECT_EQ(draws(generator, 6), c.expected);
    }
}

TEST(RandomGeneratorSeed, DefaultAndEngineGeneratorStartFromTheStartupSeed) {
    RandomGenerator fresh;
    RandomGenerator seeded(RandomGenerator::kStartupSeed);
    EXPECT_TRUE(sameState(fresh, seeded));
    // engineRandom is a global, so this holds only as long as nothing in the process has drawn
    // from it before.
    EXPECT_TRUE(sameState(engineRandom, seeded));
}

TEST(RandomGeneratorNext, MatchesTheReferenceAndDiffersFromLogicalShifts) {
    for (std::int32_t seed : {0, 1, -1, 7, 20160421, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(seed);
        RandomGenerator generator(seed);
        ReferenceGenerator reference(seed);
        ReferenceGenerator textbook(seed, true);
        // Compares the seeded state first, so that a later mismatch points at next and not at the
        // seeding.
        for (int i = 0; i < 4; ++i) ASSERT_EQ(generator.stateWord(i), reference.word(i));
        bool differsFromTextbook = false;
        for (int i = 0; i < 5000; ++i) {
            const std::int32_t value = generator.next();
            ASSERT_GE(value, 0);
            ASSERT_EQ(static_cast<std::uint32_t>(value), reference.next()) << "draw " << i;
            // The |= form evaluates its right side every time, which keeps the textbook generator
            // in step; a short-circuiting || would stop drawing from it after the first
            // difference.
            differsFromTextbook |= static_cast<std::uint32_t>(value) != textbook.next();
        }
        EXPECT_TRUE(differsFromTextbook);
    }
}

TEST(RandomGeneratorNext, CopiesContinueTheSameSequence) {
    RandomGenerator original(99);
    original.next();
    RandomGenerator copy = original;
    EXPECT_EQ(draws(copy, 20), draws(original, 20));
}

// With low equal to high there is one possible result, and the state must stay untouched, also at
// the top of the 32-bit range.
TEST(RandomGeneratorRange, EmptySpanDrawsNothing) {
    RandomGenerator generator(5);
    const RandomGenerator before = generator;
    EXPECT_EQ(generator.range(5, 5), 5u);
    EXPECT_EQ(generator.range(0xFFFFFFFFu, 0xFFFFFFFFu), 0xFFFFFFFFu);
    EXPECT_TRUE(sameState(generator, before));
}

// A draw has 31 bits, so bit 30 is its highest: 0x40000000 gives 1 and 0x3FFFFFFF gives 0. No draw
// is ever rejected for this span.
TEST(RandomGeneratorRange, CoinIsBitThirtyOfOneDraw) {
    RandomGenerator generator(17);
    RandomGenerator shadow = generator;
    for (int i = 0; i < 200; ++i) {
        const std::uint32_t expected = (static_cast<std::uint32_t>(shadow.next()) >> 30) & 1u;
        ASSERT_EQ(generator.range(0, 1), expected);
        ASSERT_TRUE(sameState(generator, shadow));
    }
}

TEST(RandomGeneratorRange, ThirtyOneBitSpanIsLowPlusOneDraw) {
    RandomGenerator generator(3);
    RandomGenerator shadow = generator;
    EXPECT_EQ(generator.range(1000, 1000 + 0x7FFFFFFFu), 1000u + static_cast<std::uint32_t>(shadow.next()));
    EXPECT_TRUE(sameState(generator, shadow));
}

// The first draw supplies the low 31 bits and bit 30 of the second becomes bit 31 of the result.
// Every 32-bit value lies inside the span, so nothing is rejected and the cost stays at two.
TEST(RandomGeneratorRange, FullSpanCostsExactlyTwoDraws) {
    RandomGenerator generator(20160421);
    RandomGenerator shadow = generator;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t low = static_cast<std::uint32_t>(shadow.next());
        const std::uint32_t top = (static_cast<std::uint32_t>(shadow.next()) >> 30) & 1u;
        ASSERT_EQ(generator.range(0, 0xFFFFFFFFu), low + top * 0x80000000u);
        ASSERT_TRUE(sameState(generator, shadow));
    }
}

// The rejection loops written from the algorithm, drawing from a shadow generator.
std::uint32_t referenceRange(RandomGenerator& shadow, std::uint32_t low, std::uint32_t high) {
    // Expects low not to be above high, since the unsigned subtraction would wrap otherwise.
    const std::uint64_t span = high - low;
    const auto draw = [&shadow] { return static_cast<std::uint64_t>(shadow.next()); };
    if (span == 0) return low;
    if (span == 0x7FFFFFFFu) return low + static_cast<std::uint32_t>(draw());
    if (span < 0x80000000u) {
        // Splits the 2^31 possible draws into equal buckets and rejects what is left over, so no
        // value is favoured. For span 6 a bucket holds 306783378 draws; seven of them cover
        // 2147483646, and the last two draws would give 7 and are repeated.
        const std::uint64_t bucket = 0x80000000u / (span + 1);
        for (;;) {
            const std::uint64_t v = draw() / bucket;
            if (v <= span) return low + static_cast<std::uint32_t>(v);
        }
    }
    for (;;) {
        // Separate statements fix the order: the low bits come from the first draw, the top bit
        // from the second. A rejected value discards both, so each attempt costs two draws.
        const std::uint64_t r = draw();
        const std::uint64_t b = (draw() >> 30) & 1u;
        const std::uint64_t v = r + b * 0x80000000u;
        if (v <= span) return low + static_cast<std::uint32_t>(v);
    }
}

// The spans lie on both sides of 0x7FFFFFFF, where the rule changes from one draw per attempt to
// two. For 0x7FFFFFFE a bucket holds a single draw and just the highest draw is rejected.
TEST(RandomGeneratorRange, SpansFollowTheRejectionRuleAndStayInside) {
    struct Span {
        std::uint32_t low;
        std::uint32_t high;
    };
    const Span spans[] = {{0, 2},           {10, 20},         {0, 6},           {100, 0x40000000u},
                          {0, 0x7FFFFFFEu}, {0, 0x80000000u}, {7, 0xC0000000u}, {0x10, 0xFFFFFFF0u}};
    for (const Span& s : spans) {
        SCOPED_TRACE(s.high);
        RandomGenerator generator(42);
        RandomGenerator shadow = generator;
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t value = generator.range(s.low, s.high);
            ASSERT_GE(value, s.low);
            ASSERT_LE(value, s.high);
            ASSERT_EQ(value, referenceRange(shadow, s.low, s.high));
        }
        // Also covers the rejected attempts: had either side repeated more often, the states would
        // have drifted apart.
        EXPECT_TRUE(sameState(generator, shadow));
    }
}

// Each of the seven values is expected about 1000 times, and the bounds allow 200 either way. The
// seed is fixed, so the counts are the same on every run.
TEST(RandomGeneratorRange, SmallSpanReachesEveryValue) {
    RandomGenerator generator(8);
    int seen[7] = {};
    for (int i = 0; i < 7000; ++i) ++seen[generator.range(0, 6)];
    for (int count : seen) {
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}

}  // namespace

// Steps two generators with the same seed side by side, so a different number of draws in either
// call would soon make the words disagree.
TEST(RandomGeneratorWord, NextWordIsTheFullSpanRange) {
    RandomGenerator a(77), b(77);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.nextWord(), b.range(0, 0xFFFFFFFFu)) << i;
}
