#pragma once
// Status codes of the animation data and the animation sampler. 0 is success; a set high bit marks
// every failure, so a status read as a signed 32-bit integer is negative exactly when it failed.
#include <cstdint>

namespace kvAnimation::animstatus {

inline constexpr uint32_t kOk = 0;
inline constexpr uint32_t kNullArgument = 0x80000002;
inline constexpr uint32_t kFrameOutOfRange = 0x90000001;
inline constexpr uint32_t kTrackOutOfRange = 0x90000002;
inline constexpr uint32_t kNoData = 0x90000100;
// The library heap could not satisfy a request; the object that asked keeps its previous state.
inline constexpr uint32_t kOutOfMemory = 0x90000101;
inline constexpr uint32_t kUnknownMagic = 0x90000102;
inline constexpr uint32_t kZeroTerminatedMagic = 0x90000103;
inline constexpr uint32_t kUnsupportedVersion = 0x90000104;
// The block is shorter than its header says, or its tables point outside it or into each other.
inline constexpr uint32_t kCorruptBlock = 0x90000105;
inline constexpr uint32_t kUnknownEncoding = 0x90000108;
inline constexpr uint32_t kNoTranslation = 0x90000109;
inline constexpr uint32_t kNoRotation = 0x90000110;
inline constexpr uint32_t kNoScale = 0x90000111;
inline constexpr uint32_t kNoExtra = 0x90000112;

constexpr bool failed(uint32_t status) {
    return (status & 0x80000000u) != 0;
}

}  // namespace kvAnimation::animstatus
