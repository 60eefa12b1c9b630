/*
 * Feeds a tweened float to an audio volume: the listener's for one event, a sound source's for the
 * other.
 */
#include "game/battle_fx/sequencer/volume_tween_events.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "platform/audio/audio_clip.h"

void GlobalVolumeEvent::SetDefaultValues() {
    // Fades in from silence to a volume of 1.
    tween = TweenFloat(0.0f, 1.0f);
}

void GlobalVolumeEvent::SetValueAt(float t) {
    platform::audio::AudioListenerVolume::set(GetValue(t));
}

void GlobalVolumeEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<GlobalVolumeEvent>("GlobalVolumeEvent").base<SequenceEventBase>();
    AddTweenField(builder);
    SequenceEventAttribute::Mark(builder, "Audio/Global Volume");
}

void AudioVolumeEvent::OnInit() {
    platform::Component* owner = GetAffectedObject();
    // Looked up on the owner's own object at each init; with no owner the source is cleared.
    source_ = owner ? owner->gameObject().GetComponent<platform::audio::SoundSource>() : nullptr;
}

void AudioVolumeEvent::SetValueAt(float t) {
    // An owner without a sound source makes the event do nothing.
    if (source_) source_->setVolume(GetValue(t));
}

void AudioVolumeEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<AudioVolumeEvent>("AudioVolumeEvent").base<SequenceEventBase>();
    AddTweenField(builder);
    SequenceEventAttribute::Mark(builder, "Audio/Volume");
}
