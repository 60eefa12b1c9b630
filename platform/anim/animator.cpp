#include "platform/anim/animator.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : name) crc = kCrcTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

void Animator::Play(std::string_view fullPath) {
    const std::size_t dot = fullPath.rfind('.');
    const std::string_view shortName = dot == std::string_view::npos ? fullPath : fullPath.substr(dot + 1);
    layer0_.fullPathHash = StringToHash(fullPath);
    layer0_.shortNameHash = StringToHash(shortName);
    layer0_.normalizedTime = 0.0f;
}

void Animator::Advance(float seconds) {
    if (layer0_.length > 0.0f) layer0_.normalizedTime += seconds / layer0_.length;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer == 0 ? layer0_ : AnimatorStateInfo{};
}

}  // namespace platform
