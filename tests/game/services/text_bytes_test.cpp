/*
 * Checks a byte packer, its ASCII conversion and its Base64 helpers through their static calls.
 * Inputs are built in memory, sent out and back, and compared with what went in. Refusals are
 * expected as TextBytesError, so one exception type covers packing, unpacking and Base64.
 */
#include "game/services/text_bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The standard fixes the output sequence of mt19937, so a seed gives the same bytes on each run;
// the cast keeps the low eight bits.
std::vector<std::uint8_t> Random(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
}

std::vector<std::uint8_t> Repetitive(std::size_t n) {
    const std::string unit = R"({"frame":12,"keys":[1,0,4],"hp":450},)";
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < n) bytes.insert(bytes.end(), unit.begin(), unit.end());
    // The loop can overshoot by part of a unit; the cut may leave the last one incomplete.
    bytes.resize(n);
    return bytes;
}

TEST(TextBytesTest, CompressThenDecompressGivesTheInputBack) {
    const std::vector<std::vector<std::uint8_t>> inputs = {{'h', 'i'}, Random(64 * 1024, 1), Repetitive(1 << 20)};
    for (const auto& input : inputs) {
        const auto packed = TextBytes::Compress(input);
        EXPECT_EQ(TextBytes::Decompress(packed), input) << input.size();
    }
    EXPECT_LT(TextBytes::Compress(Repetitive(1 << 20)).size(), (1u << 20) / 4) << "repetitive text shrinks";
}

TEST(TextBytesTest, BadInputIsRefusedWithAPackingError) {
    // One byte is refused while the two bytes of "hi" above must pack.
    EXPECT_THROW(TextBytes::Compress({'x'}), TextBytesError);
    EXPECT_THROW(TextBytes::Compress({}), TextBytesError);
    EXPECT_THROW(TextBytes::Decompress({}), TextBytesError);
    EXPECT_THROW(TextBytes::Decompress({0xE0, 0xFF, 0xFF}), TextBytesError) << "a back reference before the start";
    // Three characters do not fill a Base64 group of four.
    EXPECT_THROW(TextBytes::FromBase64("Zg="), TextBytesError);
}

TEST(TextBytesTest, AStreamThatWouldExpandPastTheCapFails) {
    const std::vector<std::uint8_t> huge(TextBytes::kMaxDecompressedBytes + 1, 'a');
    const auto packed = TextBytes::Compress(huge);
    EXPECT_THROW(TextBytes::Decompress(packed), TextBytesError);
    const std::vector<std::uint8_t> atCap(TextBytes::kMaxDecompressedBytes, 'a');
    EXPECT_EQ(TextBytes::Decompress(TextBytes::Compress(atCap)).size(), atCap.size());
}

TEST(TextBytesTest, AsciiReplacesWhatItCannotHold) {
    // The two UTF-8 bytes of the accented letter are replaced one by one, so four bytes stay four.
    EXPECT_EQ(TextBytes::GetBytes("a\xC3\xA9z"), (std::vector<std::uint8_t>{'a', '?', '?', 'z'}));
    EXPECT_EQ(TextBytes::GetString({'o', 200, 'k'}), "o?k");
    const std::vector<std::uint8_t> bytes = {0, 1, 254, 255};
    EXPECT_EQ(TextBytes::FromBase64(TextBytes::ToBase64(bytes)), bytes);
}

}  // namespace
