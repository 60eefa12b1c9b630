#pragma once

// The menu path and track kind of an event kind, kept as registry metadata of its type.

#include <string>
#include <string_view>

#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/type_registry.h"

struct SequenceEventAttribute {
    std::string menuPath;
    // Empty: the plain SequenceTrack.
    std::string trackKind;

    template <class T>
    static void Mark(platform::TypeBuilder<T>& builder, std::string menuPath, std::string trackKind = {}) {
        builder.metadata(SequencerNames::kMenuPathKey, std::move(menuPath));
        if (!trackKind.empty()) builder.metadata(SequencerNames::kTrackKindKey, std::move(trackKind));
    }
    static SequenceEventAttribute Of(const platform::TypeInfo& type) {
        SequenceEventAttribute attribute;
        if (const std::string* path = type.metadata(SequencerNames::kMenuPathKey)) attribute.menuPath = *path;
        if (const std::string* kind = type.metadata(SequencerNames::kTrackKindKey))
            attribute.trackKind = *kind;
        return attribute;
    }
    // Whether the type's metadata entry under key (a space-separated list of names) holds name.
    static bool Lists(const platform::TypeInfo& type, const char* key, std::string_view name) {
        const std::string* listed = type.metadata(key);
        if (!listed || name.empty()) return false;
        std::string_view names = *listed;
        while (!names.empty()) {
            const std::size_t space = names.find(' ');
            if (names.substr(0, space) == name) return true;
            names = space == std::string_view::npos ? std::string_view{} : names.substr(space + 1);
        }
        return false;
    }
    // The registered track type that holds events of the kind: the named one, else the plain track
    // (a kind whose track is not built yet runs there).
    static const platform::TypeInfo* TrackTypeOf(const platform::TypeInfo& type) {
        const platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        const SequenceEventAttribute attribute = Of(type);
        const platform::TypeInfo* track =
            attribute.trackKind.empty() ? nullptr : registry.find(attribute.trackKind);
        return track ? track : registry.find("SequenceTrack");
    }
};
