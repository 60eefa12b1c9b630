#pragma once
// The type codes of the engine's resources. A code packs up to four characters, the first in the
// highest byte; a shorter code leaves its low bytes zero.
#include <cstddef>
#include <cstdint>

namespace vesk {

namespace type_code_detail {
template <size_t N>
constexpr uint32_t pack(const char (&text)[N]) {
    static_assert(N >= 2 && N <= 5, "a type code has one to four characters");
    uint32_t code = 0;
    for (size_t i = 0; i < 4; ++i) code = (code << 8) | (i + 1 < N ? static_cast<uint8_t>(text[i]) : 0u);
    return code;
}
}  // namespace type_code_detail

// Requested from the host.
inline constexpr uint32_t kTypePackFile = type_code_detail::pack("DRP");
inline constexpr uint32_t kTypeStage = type_code_detail::pack("#STG");
inline constexpr uint32_t kTypeVoice = type_code_detail::pack("#VOI");
inline constexpr uint32_t kTypeCharacterModel = 0x10000000u;

// Records inside packs.
inline constexpr uint32_t kTypeMotionHead = type_code_detail::pack("MHD");
inline constexpr uint32_t kTypeAttackData = type_code_detail::pack("ATD");
inline constexpr uint32_t kTypeAttackHitData = type_code_detail::pack("ATH");
inline constexpr uint32_t kTypeHitReaction = type_code_detail::pack("YRD");
inline constexpr uint32_t kTypeHumanHit = type_code_detail::pack("HHD");
inline constexpr uint32_t kTypeGameParameter = type_code_detail::pack("GPRD");
inline constexpr uint32_t kTypeBuffTable = type_code_detail::pack("BFTB");
inline constexpr uint32_t kTypeCameraParam = type_code_detail::pack("CPRM");
inline constexpr uint32_t kTypeEventSequence = type_code_detail::pack("ESQ");
inline constexpr uint32_t kTypeCustomizeItemConnect = type_code_detail::pack("CID");
inline constexpr uint32_t kTypeSwingBoneIgnore = type_code_detail::pack("SBI");

// Data of the animation library, taken from a character's pack lists.
inline constexpr uint32_t kTypeBone = type_code_detail::pack("VBN");
inline constexpr uint32_t kTypeAnimation = type_code_detail::pack("OMO");
inline constexpr uint32_t kTypeHelperBone = type_code_detail::pack("NHB");
inline constexpr uint32_t kTypeSwingBone = type_code_detail::pack("SB");
// Raw records a skeleton keeps: the swing decay table, UV animations, data only held loaded.
inline constexpr uint32_t kTypeSwingDecay = 0x400000B0u;
inline constexpr uint32_t kTypeUvAnimation = 0x4000000Cu;
inline constexpr uint32_t kTypeKeptData = 0x40000006u;

static_assert(kTypeMotionHead == 0x4D484400u && kTypeCameraParam == 0x4350524Du &&
              kTypeSwingBone == 0x53420000u);

}  // namespace vesk
