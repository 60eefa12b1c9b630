#pragma once
// The tween operations by target, each making its tween with its own action number (the numbers the
// tween scripts store). A transform's tweens belong to its object, so cancelling the object stops them.
// Transform operations act on a transform (a rect transform for the canvas forms); colour, alpha and sprite
// operations act through a channel the caller gives, since the renderers and widgets they change live in
// layers above this one.
#include <functional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween.h"

namespace platform {

class Transform;

// How an operation reads and writes its target's value (up to four components).
struct TweenChannel {
    std::function<Vector4()> read;
    std::function<void(const Vector4&)> apply;
};

class TweenOps {
public:
    enum Action : int {
        kMoveX = 0,
        kMoveY = 1,
        kMoveZ = 2,
        kMoveLocalX = 3,
        kMoveLocalY = 4,
        kMoveLocalZ = 5,
        kMoveCurved = 6,
        kMoveCurvedLocal = 7,
        kMoveSpline = 8,
        kScaleX = 10,
        kScaleY = 11,
        kScaleZ = 12,
        kRotateX = 13,
        kRotateY = 14,
        kRotateZ = 15,
        kRotateAround = 16,
        kRotateAroundLocal = 17,
        kCanvasRotateAround = 18,
        kCanvasRotateAroundLocal = 19,
        kCanvasPlaySprite = 20,
        kAlpha = 21,
        kTextAlpha = 22,
        kCanvasAlpha = 23,
        kAlphaVertex = 25,
        kColor = 26,
        kTextColor = 28,
        kCanvasColor = 29,
        kMove = 34,
        kMoveLocal = 35,
        kRotate = 37,
        kRotateLocal = 38,
        kScale = 39,
        kDelayedSound = 46,
        kCanvasMove = 47,
        kCanvasScale = 48,
    };
    // Frames per second of a sprite sequence until setFrameRate.
    static constexpr float kDefaultFrameRate = 6.0f;

    // One axis of the world or local position, scale or local Euler angles.
    static Tween& moveX(Transform& target, float to, float seconds);
    static Tween& moveY(Transform& target, float to, float seconds);
    static Tween& moveZ(Transform& target, float to, float seconds);
    static Tween& moveLocalX(Transform& target, float to, float seconds);
    static Tween& moveLocalY(Transform& target, float to, float seconds);
    static Tween& moveLocalZ(Transform& target, float to, float seconds);
    static Tween& scaleX(Transform& target, float to, float seconds);
    static Tween& scaleY(Transform& target, float to, float seconds);
    static Tween& scaleZ(Transform& target, float to, float seconds);
    static Tween& rotateX(Transform& target, float to, float seconds);
    static Tween& rotateY(Transform& target, float to, float seconds);
    static Tween& rotateZ(Transform& target, float to, float seconds);

    // Along a bezier path (world or local positions) or a spline of world positions.
    static Tween& move(Transform& target, const std::vector<Vector3>& bezier, float seconds);
    static Tween& moveLocal(Transform& target, const std::vector<Vector3>& bezier, float seconds);
    static Tween& moveSpline(Transform& target, const std::vector<Vector3>& points, float seconds);

    // Turns by `degrees` about an axis through the object, in world or local space; the canvas
    // actions take the rect transform.
    static Tween& rotateAround(Transform& target, const Vector3& axis, float degrees, float seconds,
                               int action = kRotateAround);
    static Tween& rotateAroundLocal(Transform& target, const Vector3& axis, float degrees, float seconds,
                                    int action = kRotateAroundLocal);

    // Whole vectors: world or local position, world or local Euler angles, local scale.
    static Tween& move(Transform& target, const Vector3& to, float seconds, int action = kMove);
    static Tween& moveLocal(Transform& target, const Vector3& to, float seconds);
    static Tween& rotate(Transform& target, const Vector3& to, float seconds);
    static Tween& rotateLocal(Transform& target, const Vector3& to, float seconds);
    static Tween& scale(Transform& target, const Vector3& to, float seconds, int action = kScale);

    // The alpha (w of the channel) or the colour of a target.
    static Tween& alpha(const Object& owner, TweenChannel channel, float to, float seconds,
                        int action = kAlpha);
    static Tween& color(const Object& owner, TweenChannel channel, const Color& to, float seconds,
                        int action = kColor);
    // Shows frames 0 .. frames - 1 in turn through `show`, at the default frame rate until set.
    static Tween& play(const Object& owner, int frames, std::function<void(int frame)> show);

    // Plays the clip at a world position with a volume once its delay has passed.
    static Tween& delayedSound(const Object& owner, const Ref<audio::AudioClip>& clip,
                               const Vector3& position, float volume);

private:
    static Tween& Axis(Transform& target, int action, float to, float seconds);
    static Tween& Path(Transform& target, int action, std::function<Vector3(float)> at, bool local,
                       float seconds);
};

}  // namespace platform
