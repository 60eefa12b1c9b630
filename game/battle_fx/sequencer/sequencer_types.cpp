/*
 * Fills the caller's type registry with the records, easing names, components, tracks and event
 * kinds the sequencer uses. Small value types are described in place; the others go through their
 * own RegisterType, or through RegisterSequencerTweens, so a type's field list stays beside its
 * code. SetActiveEvent, for one, names SequenceEventBase as its base, adds its fields and hands
 * its menu path to SequenceEventAttribute::Mark.
 */
#include "game/battle_fx/sequencer/sequencer_types.h"

#include "game/battle_fx/sequencer/anchor_event.h"
#include "game/battle_fx/sequencer/call_function_event.h"
#include "game/battle_fx/sequencer/camera_manager_event.h"
#include "game/battle_fx/sequencer/comment_event.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/instantiate_event.h"
#include "game/battle_fx/sequencer/light_tween_events.h"
#include "game/battle_fx/sequencer/look_at_event.h"
#include "game/battle_fx/sequencer/play_animation_event.h"
#include "game/battle_fx/sequencer/play_audio_event.h"
#include "game/battle_fx/sequencer/play_particle_event.h"
#include "game/battle_fx/sequencer/play_sequence_event.h"
#include "game/battle_fx/sequencer/renderer_events.h"
#include "game/battle_fx/sequencer/script_tween_events.h"
#include "game/battle_fx/sequencer/sequence_comment_track.h"
#include "game/battle_fx/sequencer/sequence_animation_track.h"
#include "game/battle_fx/sequencer/sequence_container.h"
#include "game/battle_fx/sequencer/sequence_control_events.h"
#include "game/battle_fx/sequencer/sequence_particle_track.h"
#include "game/battle_fx/sequencer/sequence_playback_track.h"
#include "game/battle_fx/sequencer/sequence_playlist.h"
#include "game/battle_fx/sequencer/sequence_renderer_track.h"
#include "game/battle_fx/sequencer/sequence_timeline.h"
#include "game/battle_fx/sequencer/sequence_track.h"
#include "game/battle_fx/sequencer/sequence_transform_track.h"
#include "game/battle_fx/sequencer/sequencer_tween.h"
#include "game/battle_fx/sequencer/set_active_event.h"
#include "game/battle_fx/sequencer/timescale_event.h"
#include "game/battle_fx/sequencer/transform_tween_events.h"
#include "game/battle_fx/sequencer/volume_tween_events.h"
#include "platform/anim/animation_curve.h"
#include "platform/core/type_registry.h"

// Nothing here finds types by itself: a new event kind or track needs its own call in this list as
// well as a RegisterType.
void RegisterSequencerTypes(platform::TypeRegistry& registry) {
    registry.add<FrameRange>("FrameRange").field("start", &FrameRange::start).field("end", &FrameRange::end);
    // TimescaleEvent exposes its curve as a vector of these records, so these four fields are what
    // its curve is rebuilt from. In this field order {0, 1, 0, 0} is a key at time 0 with value 1
    // and flat tangents.
    registry.add<platform::Keyframe>("Keyframe")
        .field("time", &platform::Keyframe::time)
        .field("value", &platform::Keyframe::value)
        .field("inTangent", &platform::Keyframe::inTangent)
        .field("outTangent", &platform::Keyframe::outTangent);
    // Pairs each listed easing with a name. The tween records have a field of this type, so an
    // easing added to EasingType needs a pair here to have a name in the registry.
    registry.enumeration<EasingType>({{"Linear", EasingType::Linear},
                                      {"Clerp", EasingType::Clerp},
                                      {"Spring", EasingType::Spring},
                                      {"EaseInOutQuad", EasingType::EaseInOutQuad},
                                      {"EaseInOutSine", EasingType::EaseInOutSine},
                                      {"EaseOutElastic", EasingType::EaseOutElastic}});
    // Has no fields of its own here, only its place under Behaviour.
    registry.add<SequenceObject>("SequenceObject").base<platform::Behaviour>();
    CutsceneSequence::RegisterType(registry);
    SequenceContainer::RegisterType(registry);
    SequenceTimeline::RegisterType(registry);
    SequenceTrack::RegisterType(registry);
    SequenceCommentTrack::RegisterType(registry);
    SequenceTransformTrack::RegisterType(registry);
    SequenceRendererTrack::RegisterType(registry);
    SequencePlaybackTrack::RegisterType(registry);
    SequenceParticleTrack::RegisterType(registry);
    SequenceAnimationTrack::RegisterType(registry);
    // Comes after EasingType, which each tween record uses for a field, and before the events that
    // hold a tween, such as GlobalVolumeEvent with a TweenFloat and TweenPositionEvent with a
    // TweenVector3.
    RegisterSequencerTweens(registry);
    // Stands ahead of the event kinds because their registrations name it as base, as those of
    // TimescaleEvent and the transform tweens do. Keep new event kinds below it.
    SequenceEventBase::RegisterType(registry);
    CameraManagerEvent::RegisterType(registry);
    InstantiateEvent::RegisterType(registry);
    SetActiveEvent::RegisterType(registry);
    CommentEvent::RegisterType(registry);
    CallFunctionEvent::RegisterType(registry);
    PauseSequenceEvent::RegisterType(registry);
    StopSequenceEvent::RegisterType(registry);
    TimescaleEvent::RegisterType(registry);
    AnchorEvent::RegisterType(registry);
    LookAtEvent::RegisterType(registry);
    GlobalVolumeEvent::RegisterType(registry);
    AudioVolumeEvent::RegisterType(registry);
    LightColorEvent::RegisterType(registry);
    LightIntensityEvent::RegisterType(registry);
    LightRangeEvent::RegisterType(registry);
    LightSpotAngleEvent::RegisterType(registry);
    // The position, rotation and scale tweens also give Mark a track type, whereas the two volume
    // events above pass only a menu path.
    TweenPositionEvent::RegisterType(registry);
    TweenRotationEvent::RegisterType(registry);
    TweenScaleEvent::RegisterType(registry);
    ScriptTweenColorEvent::RegisterType(registry);
    ScriptTweenFloatEvent::RegisterType(registry);
    ScriptTweenVector2Event::RegisterType(registry);
    ScriptTweenVector3Event::RegisterType(registry);
    ScriptTweenVector4Event::RegisterType(registry);
    RendererTweenColorEvent::RegisterType(registry);
    RendererTweenFloatEvent::RegisterType(registry);
    RendererSetTextureEvent::RegisterType(registry);
    PlaySequenceEvent::RegisterType(registry);
    PlayAudioEvent::RegisterType(registry);
    PlayParticleEvent::RegisterType(registry);
    PlayAnimationEvent::RegisterType(registry);
    SequencePlaylist::RegisterType(registry);
}
