#pragma once
// "OMO " animation blocks, version 1.3: a value for every frame of every animated bone. Per bone a
// track of up to four components (0 translation, 1 rotation, 2 scale, 3 extra), each in one of eight
// encodings, from exact floats down to a quaternion packed into 32 bits. Values are decoded straight
// from the attached block; the block is owned by whoever holds the resource and must outlive every
// object attached to it.
#include <cstddef>
#include <cstdint>
#include <new>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/animation_data_status.h"

namespace kvAnimation {

// The interface through which the library reads an animation. Statuses are those of animstatus.
class CAnimationData {
public:
    // Track and bone index "none".
    static constexpr uint32_t kNoTrack = 0x0FFFFFFF;

    virtual ~CAnimationData() = default;

    virtual const uint8_t* getData() const = 0;
    // Binds a writable block of size bytes; see CAnimationDataVer::attach.
    virtual uint32_t attach(void* block, std::size_t size) = 0;
    virtual uint32_t getDataSize() const = 0;
    virtual std::size_t getFrameOffset(uint32_t frame) const = 0;
    virtual uint32_t getFrameStride() const = 0;
    virtual uint32_t getHeaderSize() const = 0;
    virtual uint32_t getTranslation(uint32_t frame, uint32_t track, vgVector* out) const = 0;
    virtual uint32_t getRotation(uint32_t frame, uint32_t track, vgQuaternion* out) const = 0;
    virtual uint32_t getScale(uint32_t frame, uint32_t track, vgVector* out) const = 0;
    virtual uint32_t getTransform(uint32_t frame, uint32_t track, vgVector* translation,
                                  vgQuaternion* rotation, vgVector* scale) const = 0;
    virtual uint32_t getExtra(uint32_t frame, uint32_t track, vgVector* out) const = 0;
    virtual uint32_t getMajorVersion() const = 0;
    virtual uint32_t getMinorVersion() const = 0;
    virtual uint32_t getFrameCount() const = 0;
    virtual uint32_t getTrackCount() const = 0;
    virtual uint32_t getScaleMode() const = 0;
    virtual uint32_t getTrackId(uint32_t track) const = 0;
    virtual uint32_t findTrack(uint32_t boneId) const = 0;
    virtual uint32_t hasTranslation(uint32_t track) const = 0;
    virtual uint32_t hasRotation(uint32_t track) const = 0;
    virtual uint32_t hasScale(uint32_t track) const = 0;
    virtual uint32_t hasExtra(uint32_t track) const = 0;
};

// The one implementation, for format 1.3. Created empty; every getter of an empty object reports no
// frames and no tracks.
class CAnimationDataVer final : public CAnimationData {
public:
    static constexpr uint32_t kMagic = 0x4F4D4F20;          // "OMO ", stored bytes 20 4F 4D 4F
    static constexpr uint32_t kReversedMagic = 0x204F4D4F;  // the magic of a big-endian block
    static constexpr uint32_t kHeaderSize = 32;
    static constexpr uint32_t kTrackRecordSize = 16;
    static constexpr uint32_t kMajorVersion = 1;
    static constexpr uint32_t kMinorVersion = 3;
    static constexpr uint32_t kEncodingCount = 8;

    // The rotation written when a track has none, and the extra value written when it has none
    // (0.78539813 is one unit below the float nearest pi/4; cameras read x as the field of view).
    static constexpr vgQuaternion kNoRotationValue{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr vgVector kNoExtraValue{0.78539813f, 0.78539813f, 0.0f, 1.0f};

    CAnimationDataVer() = default;
    CAnimationDataVer(const CAnimationDataVer&) = default;
    CAnimationDataVer& operator=(const CAnimationDataVer&) = default;
    ~CAnimationDataVer() override = default;

    // Objects of the library live on the library heap; null when it is exhausted.
    static void* operator new(std::size_t size) noexcept;
    static void* operator new[](std::size_t size) noexcept;
    static void operator delete(void* pointer) noexcept;
    static void operator delete[](void* pointer) noexcept;

    const uint8_t* getData() const override { return data_; }
    // Checks the header, the track table and every offset and part size against size before touching
    // a byte. A block whose magic is exactly the reversed magic is then converted to native order in
    // place (once: it carries the native magic afterwards). Statuses: kNullArgument, kCorruptBlock,
    // kUnknownMagic, kZeroTerminatedMagic ("OMO" and a zero byte), kUnsupportedVersion. A rejected
    // block keeps every byte and this object keeps what it was attached to before.
    uint32_t attach(void* block, std::size_t size) override;
    uint32_t getDataSize() const override;
    std::size_t getFrameOffset(uint32_t frame) const override;
    uint32_t getFrameStride() const override { return frameStride_; }
    uint32_t getHeaderSize() const override { return kHeaderSize; }

    // The per-frame getters check the frame (kFrameOutOfRange) before the track (kTrackOutOfRange). A
    // component that decodes to a value that is not finite counts as absent. Null outputs give
    // kNullArgument.
    // Component 0; kNoTranslation and nothing written when absent.
    uint32_t getTranslation(uint32_t frame, uint32_t track, vgVector* out) const override;
    // Component 1; kNoRotation and kNoRotationValue written when absent.
    uint32_t getRotation(uint32_t frame, uint32_t track, vgQuaternion* out) const override;
    // Component 2; kNoScale and nothing written when absent.
    uint32_t getScale(uint32_t frame, uint32_t track, vgVector* out) const override;
    // Components 0 to 2 in one pass. An absent translation or scale leaves its output untouched, an
    // absent rotation gives kNoRotationValue. 0 once the frame and the track are in range.
    uint32_t getTransform(uint32_t frame, uint32_t track, vgVector* translation, vgQuaternion* rotation,
                          vgVector* scale) const override;
    // Component 3; kNoExtra and kNoExtraValue written when absent.
    uint32_t getExtra(uint32_t frame, uint32_t track, vgVector* out) const override;

    uint32_t getMajorVersion() const override { return kMajorVersion; }
    uint32_t getMinorVersion() const override { return kMinorVersion; }
    uint32_t getFrameCount() const override { return frameCount_; }
    uint32_t getTrackCount() const override { return trackCount_; }
    uint32_t getScaleMode() const override { return scaleMode_; }
    // kNoTrack for a track out of range.
    uint32_t getTrackId(uint32_t track) const override;
    // The first track with that bone id, kNoTrack when none.
    uint32_t findTrack(uint32_t boneId) const override;
    // 1 when the track has the component, 0 when not or when the track is out of range.
    uint32_t hasTranslation(uint32_t track) const override { return hasComponent(track, 0); }
    uint32_t hasRotation(uint32_t track) const override { return hasComponent(track, 1); }
    uint32_t hasScale(uint32_t track) const override { return hasComponent(track, 2); }
    uint32_t hasExtra(uint32_t track) const override { return hasComponent(track, 3); }

    // Decodes one component part: the constant part and the key part of the encoding, as stored.
    // Encodings 1 and 2 leave w as it was; encoding 3 with an index above 3 writes nothing. 0, or
    // kUnknownEncoding (nothing written) above 7. T is vgVector or vgQuaternion.
    template <class T>
    static uint32_t ExpandData(uint32_t encoding, const uint8_t* constants, const uint8_t* key, T* out);

    // getTransform for a caller that holds the block (header, from getData) and the start of the
    // frame's key data (header + getFrameOffset(frame)). Both must be this object's; anything else
    // gives kNullArgument and nothing written.
    uint32_t readFrameTransform(vgVector* translation, vgQuaternion* rotation, vgVector* scale,
                                uint32_t frame, uint32_t track, const uint8_t* header,
                                const uint8_t* frameKeys) const;

    // The frame count of a block as a float, attaching it to a temporary object (and so converting it
    // to native order when it is big-endian); a failed attach gives its status read as a signed
    // integer (a negative number).
    static float getFrameCountOf(void* block, std::size_t size);

    // Bytes of the constant and the key part of an encoding; 0 for both above 7.
    static uint32_t constantPartSize(uint32_t encoding);
    static uint32_t keyPartSize(uint32_t encoding);

private:
    uint32_t hasComponent(uint32_t track, uint32_t component) const;
    // The frame and track checks shared by every per-frame getter.
    uint32_t checkFrameAndTrack(uint32_t frame, uint32_t track) const;
    // Decodes the transform of one track from the key data of one frame; frame and track are checked.
    void decodeTransform(const uint8_t* frameKeys, uint32_t track, vgVector* translation,
                         vgQuaternion* rotation, vgVector* scale) const;
    template <class T>
    uint32_t decodeComponent(uint32_t frame, uint32_t track, uint32_t component, T* out) const;

    // data_ and header_ are the same address; both null while nothing is attached.
    const uint8_t* data_ = nullptr;
    const uint8_t* header_ = nullptr;
    const uint8_t* trackTable_ = nullptr;
    const uint8_t* constantPool_ = nullptr;
    const uint8_t* keyData_ = nullptr;
    // Header fields of the attached block, kept as they were checked.
    uint32_t keyDataOffset_ = 0;
    uint32_t frameCount_ = 0;
    uint32_t trackCount_ = 0;
    uint32_t frameStride_ = 0;
    uint32_t scaleMode_ = 0;
};

}  // namespace kvAnimation
