#pragma once

// The sequencer's fixed texts: object names, the owner-path separator, defaults and log messages.

namespace SequencerNames {

inline constexpr const char* kSequence = "Sequence";
inline constexpr const char* kContent = "Content";
inline constexpr const char* kContainer = "Container";
// Joins an owner's ancestors below the sequence; a leading one starts from the scene's roots.
inline constexpr char kOwnerPathSeparator = '/';
// Game types are registered under "Name, Game" where a platform type could share the bare name.
inline constexpr const char* kGameAssemblySuffix = ", Game";

inline constexpr const char* kCommentDefault = "Comment";
// The label of an event whose camera (or clip) is not set.
inline constexpr const char* kNoneLabel = "[none]";

// Default shader properties of the renderer events.
inline constexpr const char* kRendererColorProperty = "_Color";
inline constexpr const char* kRendererFloatProperty = "_Cutoff";
inline constexpr const char* kRendererEventOffTrack = ": a renderer event on a track that is not a renderer track";
inline constexpr const char* kParticleEventOffTrack = ": a particle event on a track that is not a particle track";
inline constexpr const char* kNestedSequenceLoop =
    ": the nested sequence leads back to its own sequence; it is not played";

inline constexpr const char* kNotAnEventType = " is not a sequencer event type";
inline constexpr const char* kNotATrackType = ": its track type is not a sequencer track";
inline constexpr const char* kUnknownUpdateMode =
    "CutsceneSequence: unknown update mode, the scaled clock is used";

// Registry metadata of the event kinds (their SequenceEventAttribute) and of sequence-callable code.
inline constexpr const char* kMenuPathKey = "sequencer.menuPath";
inline constexpr const char* kTrackKindKey = "sequencer.trackKind";
inline constexpr const char* kSequenceCallableKey = "sequencer.callable";
inline constexpr const char* kSequenceWritableKey = "sequencer.writable";
inline constexpr const char* kMemberWrongType = ": the member does not take the tween's value type";

}  // namespace SequencerNames
