#pragma once

namespace platform {
class TypeRegistry;
}

// The sequencer's components, records and event kinds, for documents and the track's factory.
void RegisterSequencerTypes(platform::TypeRegistry& registry);
