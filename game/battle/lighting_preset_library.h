#pragma once
// The battle scene's light driver: loads the character, winner and stage lighting the engine asks for
// and plays light key frames. A least form until the fighter rendering lands: it keeps what it was
// asked and counts the frames it advanced while playing.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

class LightingPresetLibrary : public platform::Behaviour {
public:
    struct Selection {
        std::string characterId;
        int side = 0;
        std::string stage;
    };

    void Initialize() {
        initialized_ = true;
        playing_ = false;
        runningSeconds_ = 0.0f;
        selections_.clear();
    }
    // Driven by the battle step with its own time; the frame's Update stays the behaviour's.
    using platform::Behaviour::Update;
    void Update(float deltaSeconds) {
        if (playing_) runningSeconds_ += deltaSeconds;
    }
    // Character light (side 0 or 1) and the winner's light (side 0).
    void Select(const std::string& characterId, int side, const std::string& stage) {
        selections_.push_back({characterId, side, stage});
    }
    // The stage lighting again.
    void Replay() { ++replays_; }
    // Applies the set-up and starts the key frames.
    void Play() {
        playing_ = true;
        runningSeconds_ = 0.0f;
    }
    // The light object back to the settings' base values.
    void CaptureCurrent() { ++captures_; }

    bool get_Initialized() const { return initialized_; }
    bool get_Playing() const { return playing_; }
    float get_RunningSeconds() const { return runningSeconds_; }
    const std::vector<Selection>& get_Selections() const { return selections_; }
    int get_Replays() const { return replays_; }
    int get_Captures() const { return captures_; }

private:
    bool initialized_ = false;
    bool playing_ = false;
    float runningSeconds_ = 0.0f;
    std::vector<Selection> selections_;
    int replays_ = 0;
    int captures_ = 0;
};
