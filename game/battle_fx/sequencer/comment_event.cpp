/*
 * Writes the event's text to the display of the comment track it sits on, and empties that display
 * on finish or stop. Both paths go through Display, which can return null, so each checks the
 * result before writing.
 */
#include "game/battle_fx/sequencer/comment_event.h"

#include "game/battle_fx/sequencer/sequence_comment_track.h"
#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "platform/core/debug.h"

platform::Text* CommentEvent::Display() {
    SequenceTrack* track = Track();
    // An event without a track gives null silently; the warning is kept for a track of another
    // kind.
    if (!track) return nullptr;
    auto* comments = dynamic_cast<SequenceCommentTrack*>(track);
    if (!comments) {
        // Display runs again on finish and stop, so the flag limits the warning to one per event.
        if (!reportedWrongTrack_) {
            reportedWrongTrack_ = true;
            platform::Debug::LogWarning("CommentEvent '" + gameObject().name() + "': its track '" +
                                        track->gameObject().name() + "' is not a comment track");
        }
        return nullptr;
    }
    return comments->display.get();
}

void CommentEvent::OnTrigger(float) {
    if (platform::Text* shown = Display()) shown->setText(GetLabel());
}

void CommentEvent::Clear() {
    if (platform::Text* shown = Display()) shown->setText({});
}

void CommentEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<CommentEvent>("CommentEvent").base<SequenceEventBase>();
    builder.field("text", &CommentEvent::text).field("color", &CommentEvent::color);
    SequenceEventAttribute::Mark(builder, "Misc/Comment", "SequenceCommentTrack");
}
