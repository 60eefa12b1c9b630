#pragma once
// What the event sequences ask of the running battle: its camera and the versus side. The engine
// implements it; every call does nothing while no battle runs.
#include <cstdint>

class EventSequenceEngine {
public:
    // Back from a camera animation to the game camera over the frames.
    virtual void forceGameCamera(int frames) = 0;
    virtual void shakeCamera(float amount1, float amount2) = 0;
    virtual void playCameraAnimation(const char* name, int fighter, int slot, int relative) = 0;
    // This device's player in a versus link; 0 in local play.
    virtual int32_t sequenceLocalPlayer() const = 0;

protected:
    ~EventSequenceEngine() = default;
};
