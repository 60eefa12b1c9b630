/*
 * Describes the tween script's data to the type registry under fixed names, so documents can hold
 * it. Registration runs from the path component through the record of one step and the group that
 * lists steps to the player itself. Almost every entry ties a name to a member directly; a step's
 * curve goes through a keyframe list instead, which is why the keyframe type has to be known
 * first.
 */
#include "game/battle_fx/effects/tween_script_types.h"

#include "game/battle_fx/effects/tween_script_player.h"
#include "game/battle_fx/sequencer/sequencer_types.h"
#include "game/ui/tween_group_data.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween_path.h"

void RegisterTweenScriptTypes(platform::TypeRegistry& registry) {
    // Curves are read as lists of the sequencer's keyframe records.
    if (!registry.find<platform::Keyframe>()) RegisterSequencerTypes(registry);
    registry.add<platform::TweenPath>("TweenPath")
        .base<platform::Behaviour>()
        .field("bezierPoints", &platform::TweenPath::bezierPoints)
        .field("splinePoints", &platform::TweenPath::splinePoints);
    // The quoted names are separate from the C++ members: renaming a member leaves documents
    // readable, while changing a string cuts the link to data stored under it.
    registry.add<TweenTrackData>("TweenTrackData")
        .field("Name", &TweenTrackData::Name)
        .field("Kind", &TweenTrackData::Kind)
        .field("ReservedNumber", &TweenTrackData::ReservedNumber)
        .field("OperationName", &TweenTrackData::OperationName)
        .field("RangeMode", &TweenTrackData::RangeMode)
        .field("Ease", &TweenTrackData::Ease)
        .field("EaseName", &TweenTrackData::EaseName)
        .property<std::vector<platform::Keyframe>>(
            "Curve", [](const TweenTrackData& t) { return t.Curve.keys(); },
            [](TweenTrackData& t, const std::vector<platform::Keyframe>& keys) {
                // The getter hands out the keys by value, so editing that list changes nothing
                // until it is set again. Setting builds a whole new curve from the keys, and
                // nothing else of the old curve is kept.
                t.Curve = platform::AnimationCurve(keys);
            })
        .field("From", &TweenTrackData::From)
        .field("To", &TweenTrackData::To)
        .field("Color", &TweenTrackData::Color)
        .field("Axis", &TweenTrackData::Axis)
        .field("Duration", &TweenTrackData::Duration)
        .field("StartTime", &TweenTrackData::StartTime)
        .field("EditorFolded", &TweenTrackData::EditorFolded)
        .field("EditorShown", &TweenTrackData::EditorShown)
        .field("BezierPath", &TweenTrackData::BezierPath)
        .field("SplinePath", &TweenTrackData::SplinePath)
        .field("Sound", &TweenTrackData::Sound)
        .field("OrientToPath", &TweenTrackData::OrientToPath)
        .field("OrientToPath2d", &TweenTrackData::OrientToPath2d)
        .field("Loops", &TweenTrackData::Loops)
        .field("LoopCount", &TweenTrackData::LoopCount)
        .field("LoopType", &TweenTrackData::LoopType)
        .field("Sprites", &TweenTrackData::Sprites)
        .field("EditorExpanded", &TweenTrackData::EditorExpanded)
        .field("FrameRate", &TweenTrackData::FrameRate);
    registry.add<TweenGroupData>("TweenGroupData")
        .field("Name", &TweenGroupData::Name)
        .field("Repeat", &TweenGroupData::Repeat)
        .field("Delay", &TweenGroupData::Delay)
        .field("RepeatCount", &TweenGroupData::RepeatCount)
        .field("Enabled", &TweenGroupData::Enabled)
        .field("Tracks", &TweenGroupData::Tracks);
    // The player registers itself, which keeps its field list in its own class.
    TweenScriptPlayer::RegisterType(registry);
}
