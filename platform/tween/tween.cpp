/*
 * Runs timed value changes from one process-wide list. The factory methods go through Make, which
 * appends a tween and, the first time, hooks Step into the start of the frame. Step advances each
 * tween: delay first, then the start value, then the eased value to a callback, and at the end
 * either another run or the completions. Cancelling only marks a tween, and Step erases the marked
 * ones after its loop, so callbacks may start or cancel tweens while the list is being walked.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/player_loop_hooks.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace platform {

namespace {

struct Running {
    // Held by pointer so that a Tween& handed to a caller stays valid when the vector grows; it
    // ends when Step erases the tween or Clear runs.
    std::vector<std::unique_ptr<Tween>> tweens;
    std::uint64_t nextId = 1;
    bool hooked = false;
};

Running& running() {
    static Running state;
    return state;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float Tween::Ease(int easeType, float t) {
    using std::numbers::pi_v;
    const float u = 1.0f - t;
    switch (easeType) {
        case 2:
            return 1.0f - u * u;  // out quad
        case 3:
            return t * t;  // in quad
        case 4:
            // The in-out forms join two mirrored halves that meet at 0.5; here t = 0.75 gives 1 -
            // 2 * 0.0625 = 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case 5:
            return t * t * t;  // in cubic
        case 6:
            return 1.0f - u * u * u;  // out cubic
        case 7:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case 8:
            return t * t * t * t;  // in quart
        case 9:
            return 1.0f - u * u * u * u;  // out quart
        case 10:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
        case 11:
            return t * t * t * t * t;  // in quint
        case 12:
            return 1.0f - u * u * u * u * u;  // out quint
        case 13:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - 16.0f * u * u * u * u * u;
        case 14:
            return 1.0f - std::cos(t * pi_v<float> / 2.0f);  // in sine
        case 15:
            return std::sin(t * pi_v<float> / 2.0f);  // out sine
        case 16:
            return 0.5f - 0.5f * std::cos(t * pi_v<float>);  // in-out sine
        case 17:
            // The power alone would give 2^-10 at t = 0, not 0, so the end point is set by hand;
            // the other expo cases do the same.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));  // in expo
        case 18:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);  // out expo
        case 19:
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        default:
            // The curve and ping-pong numbers land here too, so they are linear when no curve is
            // set.
            return t;  // linear
    }
}

Tween& Tween::Value(const Object& owner, float from, float to, float seconds) {
    Tween& tween = Make(owner);
    tween.from_ = from;
    tween.to_ = to;
    // A negative or non-finite length becomes 0, and such a tween reaches its end on its first
    // step.
    tween.seconds_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    return tween;
}

Tween& Tween::Vector(const Object& owner, int action, std::function<Vector4()> read,
                     std::function<void(const Vector4&)> apply, const Vector4& to, float seconds) {
    // The 0 to 1 range goes unused once apply is set: advance then blends fromV_ to toV_ and does
    // not call onUpdate_.
    Tween& tween = Value(owner, 0.0f, 1.0f, seconds);
    tween.type_ = action;
    tween.read_ = std::move(read);
    tween.apply_ = std::move(apply);
    tween.toV_ = to;
    return tween;
}

Tween& Tween::DelayedCall(const Object& owner, float seconds, std::function<void()> call) {
    Tween& tween = Value(owner, 0.0f, 1.0f, seconds);
    tween.type_ = kActionCallback;
    // The call sits in the plain completion slot, so setting a plain completion on the returned
    // tween replaces it.
    tween.onComplete_ = std::move(call);
    return tween;
}

std::vector<const Tween*> Tween::TweensOf(const Object& owner) {
    std::vector<const Tween*> found;
    for (const auto& tween : running().tweens) {
        // Cancelled tweens can stay in the list until the next Step cleans up, so they are
        // filtered out here.
        if (!tween->cancelled_ && tween->owner_.get() == &owner) found.push_back(tween.get());
    }
    return found;
}

Tween& Tween::setDelay(float seconds) {
    delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::setFrom(const Vector3& from) {
    fromV_ = {from.x, from.y, from.z, 0.0f};
    fromSet_ = true;
    return *this;
}

Tween& Tween::setRepeat(int count) {
    repeat_ = true;
    // loops_ counts the runs still to come after the current one: a count of 3 stores 2, while 0
    // and 1 both store 0, a single run.
    loops_ = count < 0 ? -1 : std::max(count - 1, 0);
    return *this;
}

Tween& Tween::setFrameRate(float framesPerSecond) {
    if (!std::isfinite(framesPerSecond) || framesPerSecond <= 0.0f) return *this;
    // A sprite sequence lasts its frame count at the rate.
    if (frameRate_ > 0.0f) seconds_ = seconds_ * frameRate_ / framesPerSecond;
    frameRate_ = framesPerSecond;
    return *this;
}

Tween& Tween::Make(const Object& owner) {
    Running& state = running();
    // One hook serves the whole process; a second would step every tween twice per frame.
    if (!state.hooked) {
        state.hooked = true;
        PlayerLoopHooks::Add(PlayerLoopStage::FrameStart,
                             [](float unscaledDelta) { Step(unscaledDelta * Time::timeScale()); });
    }
    auto tween = std::make_unique<Tween>();
    tween->id_ = state.nextId++;
    tween->owner_ = Ref<Object>(const_cast<Object*>(&owner));
    // Lets advance tell an owner that has since been destroyed from a tween that never had one.
    tween->hadOwner_ = true;
    state.tweens.push_back(std::move(tween));
    return *state.tweens.back();
}

Tween& Tween::Scale(Transform& transform, const Vector3& to, float seconds) {
    // The start is taken now, not after a delay, unlike a tween made by Vector. The scaling
    // occupies the update slot, so a later setOnUpdate would replace it.
    const Vector3 from = transform.localScale();
    Ref<Transform> target(&transform);
    return Value(transform, 0.0f, 1.0f, seconds).setOnUpdate([target, from, to](float t) {
        if (Transform* scaled = target.get()) {
            scaled->setLocalScale({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)});
        }
    });
}

Tween& Tween::Move(Transform& transform, const Vector3& from, const Vector3& to, float seconds,
                   std::function<void()> onStep) {
    Ref<Transform> target(&transform);
    // Places the transform at the start at once, even if a delay is set on the returned tween.
    transform.setPosition(from);
    return Value(transform, 0.0f, 1.0f, seconds)
        .setOnUpdate([target, from, to, onStep = std::move(onStep)](float t) {
            if (Transform* moved = target.get()) {
                moved->setPosition({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)});
            }
            if (onStep) onStep();
        });
}

Tween& Tween::ColorValue(const Object& owner, const Color& from, const Color& to, float seconds,
                         std::function<void(const Color&)> onUpdate) {
    return Value(owner, 0.0f, 1.0f, seconds).setOnUpdate([from, to, onUpdate = std::move(onUpdate)](float t) {
        if (onUpdate) {
            onUpdate(
                {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)});
        }
    });
}

void Tween::Cancel(const Object& owner) {
    for (const auto& tween : running().tweens) {
        // Only marks: erasing here would shift the list under Step when a callback cancels.
        if (tween->owner_.get() == &owner) tween->cancelled_ = true;
    }
}

bool Tween::IsTweening(const Object& owner) {
    const auto& tweens = running().tweens;
    return std::any_of(tweens.begin(), tweens.end(), [&](const auto& tween) {
        return !tween->cancelled_ && tween->owner_.get() == &owner;
    });
}

std::size_t Tween::RunningCount() {
    const auto& tweens = running().tweens;
    return static_cast<std::size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) { return !tween->cancelled_; }));
}

bool Tween::advance(float seconds) {
    if (cancelled_ || (hadOwner_ && !owner_)) return false;
    if (delay_ > 0.0f) {
        delay_ -= seconds;
        if (delay_ > 0.0f) return true;
        // The part of the step beyond the delay counts as running time: a delay of 0.1 with a step
        // of 0.25 leaves 0.15.
        seconds = -delay_;
        delay_ = 0.0f;
    }
    if (!started_) {
        started_ = true;
        // Read once, on the first step after the delay; repeats reuse the same start.
        if (read_) {
            const Vector4 current = read_();
            // A given start sets the first three components; the fourth (alpha) stays the target's.
            fromV_ = fromSet_ ? Vector4{fromV_.x, fromV_.y, fromV_.z, current.w} : current;
        }
    }
    elapsed_ += seconds;
    // A zero length jumps straight to the end, which also avoids dividing by zero.
    const float linear = seconds_ <= 0.0f ? 1.0f : std::min(elapsed_ / seconds_, 1.0f);
    const float progress = backwards_ ? 1.0f - linear : linear;
    const float eased = curve_ ? curve_->Evaluate(progress) : Ease(ease_, progress);
    if (apply_) {
        apply_({Lerp(fromV_.x, toV_.x, eased), Lerp(fromV_.y, toV_.y, eased), Lerp(fromV_.z, toV_.z, eased),
                Lerp(fromV_.w, toV_.w, eased)});
    } else if (onUpdate_) {
        onUpdate_(Lerp(from_, to_, eased));
    }
    // Tests linear, not progress, since a backward leg ends with progress at 0. The flag is
    // checked again because the callback above may have cancelled this tween.
    if (linear < 1.0f || cancelled_) return !cancelled_;
    return finishRun();
}

bool Tween::finishRun() {
    if ((pingPong_ || repeat_) && loops_ != 0) {
        // A negative count is never lowered, so it loops for ever. With 2 stored, the first two
        // ends restart and the third completes.
        if (loops_ > 0) --loops_;
        if (pingPong_) backwards_ = !backwards_;
        elapsed_ = 0.0f;
        return true;
    }
    cancelled_ = true;  // finished: a completion that cancels its owner does not touch it twice
    if (onComplete_) onComplete_();
    if (onCompleteWithParam_) onCompleteWithParam_(completeParam_);
    return false;
}

void Tween::Step(float seconds) {
    auto& tweens = running().tweens;
    // Tweens started by callbacks during this step join from the next one.
    const std::size_t count = tweens.size();
    // Goes by index because a callback may add a tween and make the vector reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count && i < tweens.size(); ++i) {
        if (!tweens[i]->advance(seconds)) tweens[i]->cancelled_ = true;
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->cancelled_; });
}

void Tween::Clear() {
    // No completions run. The hook flag and the id counter stay, so later tweens neither hook
    // again nor reuse an id.
    running().tweens.clear();
}

}  // namespace platform
