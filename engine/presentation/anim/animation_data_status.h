#pragma once
// Status codes of the animation data and the animation sampler, under the names their callers know
// (the codes are those of anim_status.h).
#include <cstdint>

#include "presentation/anim/anim_status.h"

namespace kvAnimation::animstatus {

inline constexpr uint32_t kOk = anim_status::kOk;
inline constexpr uint32_t kNullArgument = anim_status::kBadArgument;
inline constexpr uint32_t kFrameOutOfRange = anim_status::kFrameOutOfRange;
inline constexpr uint32_t kTrackOutOfRange = anim_status::kOutOfRange;
inline constexpr uint32_t kNoData = anim_status::kNotSetUp;
// The library heap could not satisfy a request; the object that asked keeps its previous state.
inline constexpr uint32_t kOutOfMemory = anim_status::kNoMemory;
inline constexpr uint32_t kUnknownMagic = anim_status::kUnknownMagic;
inline constexpr uint32_t kZeroTerminatedMagic = anim_status::kZeroTerminatedMagic;
inline constexpr uint32_t kUnsupportedVersion = anim_status::kUnsupportedVersion;
// The block is shorter than its header says, or its tables point outside it or into each other.
inline constexpr uint32_t kCorruptBlock = anim_status::kCorruptBlock;
inline constexpr uint32_t kUnknownEncoding = anim_status::kUnknownEncoding;
inline constexpr uint32_t kNoTranslation = anim_status::kNoTranslation;
inline constexpr uint32_t kNoRotation = anim_status::kNoRotation;
inline constexpr uint32_t kNoScale = anim_status::kNoScale;
inline constexpr uint32_t kNoExtra = anim_status::kNoExtra;

using anim_status::failed;

}  // namespace kvAnimation::animstatus
