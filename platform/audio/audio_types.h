#pragma once
// Registers the audio components with the reflection registry, so documents can carry them.
namespace platform {
class TypeRegistry;
}

namespace platform::audio {
void RegisterAudioTypes(TypeRegistry& registry);
}
