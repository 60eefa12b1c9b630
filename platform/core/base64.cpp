#include "platform/core/base64.h"

#include <array>

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeTable() {
    std::array<int, 256> table{};
    for (int& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<int, 256> kValues = MakeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        const std::uint32_t n = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t fill = 0;
    if (!text.empty() && text.back() == '=') ++fill;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++fill;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            int v = 0;
            if (c == '=') {
                if (!last || k < 4 - fill) return std::nullopt;
            } else {
                v = kValues[static_cast<unsigned char>(c)];
                if (v < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        const std::size_t keep = last ? 3 - fill : 3;
        // The bits below the last kept byte must be zero in canonical text.
        if (last && fill > 0 && (n & ((1u << (8 * fill)) - 1)) != 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (keep > 1) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (keep > 2) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace platform
