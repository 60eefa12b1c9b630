#include "platform/audio/audio_types.h"

#include "platform/audio/sound_source.h"
#include "platform/core/type_registry.h"

namespace platform::audio {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.add<SoundSource>("SoundSource").base<Behaviour>();
    registry.add<SoundListener>("SoundListener").base<Behaviour>();
}

}  // namespace platform::audio
