#pragma once

// Plays a clip on the owner's sound source (added when missing) from the event's start offset plus
// the time the trigger came late, with the pitch following the sequence's speed; stops it at the end.

#include <string>

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_source.h"

class PlayAudioEvent : public SequenceEventBase {
public:
    platform::Ref<platform::audio::AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    // Frames into the clip at the event's start.
    int startOffset = 0;
    bool pitchFollowsSpeed = true;

    platform::audio::SoundSource* Source() const { return source_.get(); }
    std::string GetLabel() const override;
    int GetMaxLength() const override;
    // The clip's frames past the event's end (authoring tools).
    int FramesBeyondEnd() const;
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
    void OnPause() override;
    void OnResume() override;
    void OnFinish() override { Release(); }
    void OnStop() override { Release(); }

private:
    int ClipFrames() const;
    void Release();

    platform::Ref<platform::audio::SoundSource> source_;
};
