/*
 * Describes the audio classes to the type registry, each with its base type.
 */
#include "platform/audio/audio_types.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/core/type_registry.h"

namespace platform::audio {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.add<SoundSource>("SoundSource").base<Behaviour>();
    registry.add<SoundListener>("SoundListener").base<Behaviour>();
    // Both properties write through the clip's setters, so loaded values meet the same limits: a
    // length of -2 becomes 0, a frequency of 0 the default.
    registry.add<AudioClip>("AudioClip")
        .base<ScriptableObject>()
        .property<float>(
            "length", [](const AudioClip& c) { return c.length(); }, [](AudioClip& c, float v) { c.setLength(v); })
        .property<int>(
            "frequency", [](const AudioClip& c) { return c.frequency(); },
            [](AudioClip& c, int v) { c.setFrequency(v); });
}

}  // namespace platform::audio
