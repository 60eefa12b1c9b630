/*
 * Registers the comment track as a kind of SequenceTrack, with its text display as a field.
 */
#include "game/battle_fx/sequencer/sequence_comment_track.h"

#include "platform/core/type_registry.h"

void SequenceCommentTrack::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceCommentTrack>("SequenceCommentTrack")
        .base<SequenceTrack>()
        .field("display", &SequenceCommentTrack::display);
}
