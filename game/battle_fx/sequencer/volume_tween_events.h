#pragma once

// Tweens of a volume: the listener's global volume (nothing is restored), and the owner's sound
// source's clip volume (the tween comes from the authored data only).

#include "game/battle_fx/sequencer/sequence_event.h"
#include "platform/audio/sound_source.h"

class GlobalVolumeEvent : public SequenceEvent<TweenFloat> {
public:
    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);
};

class AudioVolumeEvent : public SequenceEvent<TweenFloat> {
public:
    void SetValueAt(float t) override;
    platform::audio::SoundSource* Source() const { return source_.get(); }
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override;

private:
    platform::Ref<platform::audio::SoundSource> source_;
};
