#pragma once
// What the voices read of a fighter: its player, its motion frame and state this frame, its active
// attacks and its face. The fighter implements it, so that presentation needs no fighter header.
#include <cstdint>

class FaceController;

class VoiceSpeaker {
public:
    // The fighter's player, 0 or 1 in a battle.
    virtual int32_t voicePlayer() const = 0;
    // The root motion frame; 0 without a motion script.
    virtual float voiceMotionFrame() const = 0;
    // A new motion began this frame.
    virtual bool voiceMotionStarted() const = 0;
    virtual float voiceHp() const = 0;
    // The damage voice value of the hit taken this frame; 0 for none.
    virtual float voiceDamageValue() const = 0;
    // Null for a fighter without a face.
    virtual FaceController* voiceFace() const = 0;

    // The fighter's active attack n (0 or 1).
    virtual float getActiveAttackDamage(int32_t n) const = 0;
    virtual int32_t getActiveAttackPart(int32_t n) const = 0;
    virtual bool hasActiveAttackStarted(int32_t n) const = 0;
    virtual bool isActiveAttackDamageMode1(int32_t n) const = 0;

protected:
    ~VoiceSpeaker() = default;
};
