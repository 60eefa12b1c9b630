#pragma once
// Statuses of the pose, the blenders and the mirror table (u32; 0 is success).
#include <cstdint>

namespace kvAnimation::pose_status {

inline constexpr uint32_t kOk = 0;
inline constexpr uint32_t kBadArgument = 0x80000002;  // missing argument or unusable bone data
inline constexpr uint32_t kOutOfRange = 0x90000002;   // index out of range, or a track without a bone
inline constexpr uint32_t kNotSetUp = 0x90000100;     // no entries, mask or bone data
inline constexpr uint32_t kNoMemory = 0x90000101;     // the library heap could not satisfy a set-up
inline constexpr uint32_t kPoseTooSmall = 0x90000113;
inline constexpr uint32_t kMirrorBadAxis = 0x90000600;
inline constexpr uint32_t kMirrorNoBone = 0x90000603;
inline constexpr uint32_t kMirrorNoPairBone = 0x90000604;

}  // namespace kvAnimation::pose_status
