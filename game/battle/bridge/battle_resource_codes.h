#pragma once
// The resource-type codes the host compares the engine's load requests with: 26 packed codes,
// built once from their code texts. Fighter models and held items come with the plain code
// 0x10000000, which is not in the table.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/battle/bridge/bridge_texts.h"

namespace resource_codes_detail {
constexpr int32_t pack(std::string_view text) {
    uint32_t code = 0;
    for (size_t i = 0; i < 4; ++i)
        code = (code << 8) | (i < text.size() ? static_cast<uint8_t>(text[i]) : 0u);
    return static_cast<int32_t>(code);
}
}  // namespace resource_codes_detail

class BattleResourceCodes {
public:
    static constexpr int kCount = 26;
    static constexpr int kStageIndex = 23;
    static constexpr int kVoiceIndex = 24;
    static constexpr int kPackIndex = 4;
    static constexpr int32_t kModelCode = 0x10000000;

    // First character in the highest byte; shorter texts leave zero low bytes, characters after
    // the fourth are ignored ("MHD" is 0x4D484400).
    static constexpr int32_t MakeCode(std::string_view text) { return resource_codes_detail::pack(text); }

    static constexpr std::array<int32_t, kCount> kCodes = [] {
        std::array<int32_t, kCount> codes{};
        for (int i = 0; i < kCount; ++i)
            codes[static_cast<size_t>(i)] =
                resource_codes_detail::pack(BridgeTexts::kResourceCodeTexts[static_cast<size_t>(i)]);
        return codes;
    }();

    static constexpr int32_t Code(int index) { return kCodes[static_cast<size_t>(index)]; }
};
