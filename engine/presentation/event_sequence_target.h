#pragma once
// What the event sequences do to a fighter. The fighter implements it, so that presentation needs
// no fighter header.
#include <cstdint>

class VoiceSpeaker;

class EventSequenceTarget {
public:
    // Finger hands: as the finger controller numbers them.
    static constexpr int32_t kLeftHand = 0;
    static constexpr int32_t kRightHand = 1;
    static constexpr int32_t kBothHands = 2;

    // The fighter runs alone in exclusive time (status flag 18).
    virtual bool sequenceTimeExclusive() const = 0;
    // Its character is listed as a big character.
    virtual bool sequenceBigCharacter() const = 0;
    // Null for a fighter without voices.
    virtual VoiceSpeaker* sequenceVoice() = 0;
    virtual void sequenceFaceExpression(int32_t expression, float fadeFrames) = 0;
    virtual void sequenceFaceAnimation(const char* name) = 0;
    // Pose id of the finger table, -1 for the motion's own hands.
    virtual void sequenceFingerPose(int32_t pose, int32_t hand) = 0;
    // Any frame of the pose sheet, unchecked.
    virtual void sequenceFingerFrame(int32_t frame, int32_t hand) = 0;
    virtual void sequenceFingerAnimation(const char* name, int32_t hand, bool extra) = 0;
    // 0 light, 1 heavy.
    virtual void sequenceReserveDownEffect(int32_t kind) = 0;
    virtual void sequenceEndLoopEffectsOnShift() = 0;
    // Status flag 4100.
    virtual void sequenceUnlinkThrow() = 0;

protected:
    ~EventSequenceTarget() = default;
};
