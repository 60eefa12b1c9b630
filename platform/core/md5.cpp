/*
 * Computes MD5 digests of data that may arrive in pieces. update passes full 64-byte blocks to
 * transform, which mixes them into the four state words, and keeps the remainder in buffer_.
 * finish sends the padding and the message length through update as well, writes out the state and
 * resets the hasher for the next message. length_ modulo 64 is also the fill level of buffer_, so
 * the two must change together.
 */
#include "platform/core/md5.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Four shifts a round, repeated every four steps: step 17 is in round 1 and takes entry 1 * 4 + 1,
// which is 9.
constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

std::uint32_t RotateLeft(std::uint32_t value, int bits) {
    // bits must lie between 1 and 31, as shifting a 32-bit value by 32 is undefined.
    return (value << bits) | (value >> (32 - bits));
}

}  // namespace

Md5::Md5() {
    reset();
}

void Md5::reset() {
    state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    // buffer_ need not be cleared, because a length of zero marks it as empty.
    length_ = 0;
}

void Md5::transform(const std::uint8_t* block) {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Built byte by byte, low byte first, so the words are the same on hosts of either byte
        // order and the block needs no alignment.
        words[i] = std::uint32_t{block[i * 4]} | std::uint32_t{block[i * 4 + 1]} << 8 |
                   std::uint32_t{block[i * 4 + 2]} << 16 | std::uint32_t{block[i * 4 + 3]} << 24;
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int g = 0;
        const int round = i / 16;
        if (round == 0) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (round == 1) {
            f = (d & b) | (~d & c);
            // Each round reads the 16 words in another order; this one starts with 1, 6, 11, 0.
            g = (5 * i + 1) % 16;
        } else if (round == 2) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // d is saved before it is overwritten, since it becomes the next a, while the old a is
        // still needed for b.
        const std::uint32_t next = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + kSines[i] + words[g], kShifts[round * 4 + i % 4]);
        a = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void Md5::update(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t size = bytes.size();
    std::size_t used = length_ % 64;
    length_ += size;
    if (used > 0) {
        // With 60 bytes waiting and 10 added, 4 complete the block and the other 6 start the next
        // one.
        const std::size_t take = std::min(size, 64 - used);
        std::memcpy(buffer_.data() + used, data, take);
        data += take;
        size -= take;
        used += take;
        if (used < 64) return;
        transform(buffer_.data());
    }
    for (; size >= 64; data += 64, size -= 64) transform(data);
    if (size > 0) std::memcpy(buffer_.data(), data, size);
}

Md5::Digest Md5::finish() {
    // Both values are taken before update runs, because the padding itself advances length_.
    const std::uint64_t bits = length_ * 8;
    const std::size_t used = length_ % 64;
    // Fills up to byte 56 of a block, leaving 8 for the length. With 56 bytes used the padding is
    // 64, not 0, as the 0x80 marker needs a place; 64 + 8 is also the most that tail must hold.
    const std::size_t padding = used < 56 ? 56 - used : 120 - used;
    std::array<char, 72> tail{};
    tail[0] = static_cast<char>(0x80);
    for (int i = 0; i < 8; ++i) tail[padding + i] = static_cast<char>((bits >> (8 * i)) & 0xff);
    update(std::string_view(tail.data(), padding + 8));
    Digest digest{};
    for (std::size_t i = 0; i < 16; ++i)
        digest[i] = static_cast<std::uint8_t>(state_[i / 4] >> (8 * (i % 4)));
    reset();
    return digest;
}

Md5::Digest Md5::Of(std::string_view bytes) {
    Md5 hasher;
    hasher.update(bytes);
    return hasher.finish();
}

std::string Md5::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xf]);
    }
    return text;
}

}  // namespace platform
