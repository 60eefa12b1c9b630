#pragma once

// One step of a tween script: which tween operation (Kind, the tween library's action number), its
// values, timing, ease and loop settings. Played by the tween script player.

#include <string>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween_path.h"

class TweenTrackData {
public:
    static constexpr const char* kDefaultName = "Tween";
    static constexpr int kDefaultKind = 34;

    TweenTrackData() = default;
    explicit TweenTrackData(float startTime) : StartTime(startTime) {}
    // The authoring copy: the name, kind, range mode, ease, from, to, axis, duration, start time and
    // the second editor flag; every other field keeps its default. (Plain copies stay whole, so
    // containers and prefab copies lose nothing.)
    static TweenTrackData CopyOf(const TweenTrackData& source);

    std::string Name = kDefaultName;
    int Kind = kDefaultKind;
    int ReservedNumber = -1;
    std::string OperationName;
    // 0: from `From` to the target; anything else: from the current state.
    int RangeMode = 1;
    int Ease = 1;
    std::string EaseName;
    platform::AnimationCurve Curve =
        platform::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    platform::Vector3 From{};
    platform::Vector3 To{};
    platform::Color Color{1.0f, 0.0f, 0.0f, 1.0f};
    platform::Vector3 Axis{0.0f, 0.0f, 1.0f};
    float Duration = 1.0f;
    // Seconds from the group's start.
    float StartTime = 0.0f;
    bool EditorFolded = false;
    bool EditorShown = true;
    platform::Ref<platform::TweenPath> BezierPath;
    platform::Ref<platform::TweenPath> SplinePath;
    platform::Ref<platform::audio::AudioClip> Sound;
    bool OrientToPath = true;
    bool OrientToPath2d = false;
    bool Loops = false;
    int LoopCount = -1;
    int LoopType = 0;
    std::vector<platform::Ref<platform::Sprite>> Sprites;
    bool EditorExpanded = true;
    float FrameRate = 6.0f;
};
