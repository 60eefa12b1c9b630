#pragma once
// Play one configured audio identifier through the audio toolkit: unplaced, or at the component's
// transform and following it. An empty identifier plays nothing.
#include <string>

#include "platform/core/behaviour.h"

class AudioIdPlayer : public platform::Behaviour {
public:
    std::string audioId;

    void Play() const;
};

class AttachedAudioIdPlayer : public platform::Behaviour {
public:
    std::string audioId;

    void Play() const;
};
