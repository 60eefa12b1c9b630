#pragma once
// Every status of the animation library (u32; 0 is success). A set high bit marks a failure, so a
// status read as a signed 32-bit integer is negative exactly when it failed. 0x80000002 is a missing
// or unusable argument; 0x9000xxxx a state or data error. The older per-part namespaces
// (animstatus, pose_status, line_status) name the same codes.
#include <cstdint>

namespace kvAnimation::anim_status {

inline constexpr uint32_t kOk = 0;
inline constexpr uint32_t kBadArgument = 0x80000002;
// No data where some is needed: no helper-bone block loaded, or a calculator without its output.
inline constexpr uint32_t kNoData = 0x90000000;
inline constexpr uint32_t kFrameOutOfRange = 0x90000001;
inline constexpr uint32_t kOutOfRange = 0x90000002;
inline constexpr uint32_t kNoBones = 0x90000003;
inline constexpr uint32_t kNotSetUp = 0x90000100;
// The library heap could not satisfy a request; the object that asked keeps its previous state.
inline constexpr uint32_t kNoMemory = 0x90000101;
inline constexpr uint32_t kUnknownMagic = 0x90000102;
inline constexpr uint32_t kZeroTerminatedMagic = 0x90000103;
inline constexpr uint32_t kUnsupportedVersion = 0x90000104;
// A block is shorter than its header says, or its tables point outside it or into each other.
inline constexpr uint32_t kCorruptBlock = 0x90000105;
inline constexpr uint32_t kTooManyTracks = 0x90000106;
inline constexpr uint32_t kEntryNotSetUp = 0x90000107;
inline constexpr uint32_t kUnknownEncoding = 0x90000108;
inline constexpr uint32_t kNoTranslation = 0x90000109;
inline constexpr uint32_t kNoRotation = 0x90000110;
inline constexpr uint32_t kNoScale = 0x90000111;
inline constexpr uint32_t kNoExtra = 0x90000112;
inline constexpr uint32_t kPoseTooSmall = 0x90000113;
inline constexpr uint32_t kNoLines = 0x90000114;
inline constexpr uint32_t kEmpty = 0x90000115;
// Group g of the bone data has no bones: kGroup0Empty + g.
inline constexpr uint32_t kGroup0Empty = 0x90000204;
inline constexpr uint32_t kGroup1Empty = 0x90000205;
inline constexpr uint32_t kGroup2Empty = 0x90000206;
inline constexpr uint32_t kGroup3Empty = 0x90000207;
inline constexpr uint32_t kSwingBadMagic = 0x90000209;
inline constexpr uint32_t kSwingBadVersion = 0x90000210;
inline constexpr uint32_t kHelperBadMagic = 0x90000500;
inline constexpr uint32_t kHelperUnknownCalculator = 0x90000502;
// A calculator missed an input and wrote its fallback; or met a mode it does not know.
inline constexpr uint32_t kCalculatorMissingInput = 0x90000503;
inline constexpr uint32_t kCalculatorUnknownMode = 0x90000504;
inline constexpr uint32_t kMirrorBadAxis = 0x90000600;
inline constexpr uint32_t kMirrorNoBone = 0x90000603;
inline constexpr uint32_t kMirrorNoPairBone = 0x90000604;

constexpr bool failed(uint32_t status) {
    return (status & 0x80000000u) != 0;
}

}  // namespace kvAnimation::anim_status
