#pragma once
// Statuses of the pose, the blenders and the mirror table, under the names their callers know (the
// codes are those of anim_status.h).
#include <cstdint>

#include "presentation/anim/anim_status.h"

namespace kvAnimation::pose_status {

inline constexpr uint32_t kOk = anim_status::kOk;
inline constexpr uint32_t kBadArgument = anim_status::kBadArgument;  // missing argument or unusable bone data
// Index out of range, or a track without a bone.
inline constexpr uint32_t kOutOfRange = anim_status::kOutOfRange;
inline constexpr uint32_t kNotSetUp = anim_status::kNotSetUp;  // no entries, mask or bone data
inline constexpr uint32_t kNoMemory = anim_status::kNoMemory;  // the library heap could not satisfy a set-up
inline constexpr uint32_t kPoseTooSmall = anim_status::kPoseTooSmall;
inline constexpr uint32_t kMirrorBadAxis = anim_status::kMirrorBadAxis;
inline constexpr uint32_t kMirrorNoBone = anim_status::kMirrorNoBone;
inline constexpr uint32_t kMirrorNoPairBone = anim_status::kMirrorNoPairBone;

}  // namespace kvAnimation::pose_status
