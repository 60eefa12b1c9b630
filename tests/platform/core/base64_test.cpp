/*
 * Encodes and decodes Base64 in both directions and checks that malformed text decodes to an empty
 * optional.
 */
#include "platform/core/base64.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using platform::Base64;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, TheRfcVectors) {
    struct Row {
        const char* plain;
        const char* encoded;
    };
    for (const Row row : {Row{"", ""}, Row{"f", "Zg=="}, Row{"fo", "Zm8="}, Row{"foo", "Zm9v"}, Row{"foob", "Zm9vYg=="},
                          Row{"fooba", "Zm9vYmE="}, Row{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(Bytes(row.plain)), row.encoded);
        EXPECT_EQ(Base64::Decode(row.encoded), Bytes(row.plain)) << row.encoded;
    }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    // 769 bytes, with a fixed seed so that a failure repeats. Dropping 0 to 9 bytes gives lengths
    // 769 down to 760, which covers all three remainders by 3 and so each form of padding.
    std::vector<std::uint8_t> all(256 * 3 + 1);
    std::mt19937 rng(5);
    for (auto& b : all) b = static_cast<std::uint8_t>(rng());
    for (std::size_t n = 0; n < 10; ++n) {
        const std::vector<std::uint8_t> part(all.begin(), all.end() - static_cast<long>(n));
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
    }
}

TEST(Base64Test, DamagedTextGivesNothing) {
    // "Zh==" and "Zm9=" have the right shape but leave set bits under the padding: h is 33, or
    // 100001, and its low four bits must be zero.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v!A==", "Zh==", "Zm9=", "====", "Zm 9v"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

}  // namespace
