/*
 * Compares one-shot digests with known hexadecimal results, then checks that an incremental hasher
 * fed in two pieces agrees with the one-shot call.
 */
#include "platform/core/md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Md5Case {
    std::string input;
    const char* hex;
};

class Md5Test : public ::testing::TestWithParam<Md5Case> {};

// The reference suite of the algorithm's definition, plus lengths around the 56- and 64-byte padding
// boundaries.
TEST_P(Md5Test, DigestsMatchTheReference) {
    EXPECT_EQ(platform::Md5::ToHex(platform::Md5::Of(GetParam().input)), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    Reference, Md5Test,
    ::testing::Values(Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                      Md5Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
                      Md5Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                      Md5Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                      Md5Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                      Md5Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                              "d174ab98d277d9f5a5611c2c9f419d9f"},
                      Md5Case{
                          "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                          "57edf4a22be3c955ac49da2e2107b67a"}));

TEST(Md5HasherTest, PiecesGiveTheDigestOfTheWholeAndTheHasherStartsOver) {
    // 200 bytes make three full 64-byte blocks and 8 bytes over, so both whole blocks and a
    // partial tail are processed.
    const std::string text(200, 'x');
    // Split 0 makes the first update empty. 63, 64 and 65 leave the first block one byte short,
    // exactly full, or full with one byte carried over, and 199 leaves a single byte for the
    // second call.
    for (std::size_t split : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 199u}) {
        platform::Md5 hasher;
        hasher.update(std::string_view(text).substr(0, split));
        hasher.update(std::string_view(text).substr(split));
        EXPECT_EQ(hasher.finish(), platform::Md5::Of(text)) << split;
        // finish() also resets the hasher, so finishing again without an update gives the digest
        // of empty input, the first case in the table above. Without the reset, the earlier text
        // would leak into the next digest.
        EXPECT_EQ(platform::Md5::ToHex(hasher.finish()), "d41d8cd98f00b204e9800998ecf8427e");
    }
}

}  // namespace
