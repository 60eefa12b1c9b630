#pragma once

// A track of comment events, with the text display they write to (may be empty).

#include "game/battle_fx/sequencer/sequence_track.h"
#include "platform/ui/text.h"

class SequenceCommentTrack : public SequenceTrack {
public:
    platform::Ref<platform::Text> display;

    static void RegisterType(platform::TypeRegistry& registry);
};
