/*
 * Plays timed groups of tween steps on its own object, or writes the same steps out as script
 * text. Awake refreshes the data so that action numbers match the object before a build reads
 * them. Build walks the groups, BuildGroup walks a group's steps and schedules its next run, and
 * BuildStep either hands the step to ListStep or starts it through StartStep and applies its
 * settings. In text mode the methods append to listing_ with the indent in linePrefix_; in play
 * mode repeats come back through delayed calls.
 */
#include "game/battle_fx/effects/tween_script_player.h"

#include <algorithm>
#include <memory>

#include "game/battle_fx/effects/tween_script_catalog.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/invariant_number.h"
#include "platform/core/type_registry.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_ops.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using platform::TweenOps;

constexpr const char* kNotPlayed = "TweenScriptPlayer: action ";
constexpr const char* kNotPlayedOf = " is not played, step ";
constexpr const char* kRepeatIndent = "    ";
constexpr const char* kSeparator = "\n";

// Tween channels carry a Vector4, so a colour travels as r, g, b, a in x, y, z, w; ColorOf is the
// way back and must keep the same order.
platform::Vector4 Four(const platform::Color& c) {
    return {c.r, c.g, c.b, c.a};
}
platform::Color ColorOf(const platform::Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

// The colour a scene object shows: a sprite's tint, else its renderer's own material colour.
platform::TweenChannel ObjectColor(platform::GameObject& object) {
    if (platform::Ref<platform::SpriteRenderer> sprite = object.GetComponent<platform::SpriteRenderer>()) {
        // The channel keeps the component and tests it at each call, because it is used for as
        // long as the tween runs. With the component gone it reads as zero and ignores writes.
        return {[sprite] { return sprite ? Four(sprite->color()) : platform::Vector4{}; },
                [sprite](const platform::Vector4& v) {
                    if (sprite) sprite->setColor(ColorOf(v));
                }};
    }
    platform::Ref<platform::Renderer> renderer = object.GetComponent<platform::Renderer>();
    // An object with neither a sprite nor a renderer yields an empty channel.
    if (!renderer) return {};
    return {[renderer]() mutable {
                // The material is fetched at each call rather than kept, so a material exchanged
                // during the tween is picked up.
                platform::Ref<platform::Material> material = renderer ? renderer->material() : nullptr;
                return material ? Four(material->color()) : platform::Vector4{};
            },
            [renderer](const platform::Vector4& v) mutable {
                if (platform::Ref<platform::Material> material = renderer ? renderer->material() : nullptr)
                    material->setColor(ColorOf(v));
            }};
}

// The colour of a widget: the text for the text actions, else the first graphic.
platform::TweenChannel WidgetColor(platform::GameObject& object, bool text) {
    // The text is converted to a Graphic reference by hand because both arms of the conditional
    // need one type.
    platform::Ref<platform::Graphic> graphic =
        text ? platform::Ref<platform::Graphic>(object.GetComponent<platform::Text>().get())
             : object.GetComponent<platform::Graphic>();
    if (!graphic) return {};
    return {[graphic] { return graphic ? Four(graphic->color()) : platform::Vector4{}; },
            [graphic](const platform::Vector4& v) {
                if (graphic) graphic->setColor(ColorOf(v));
            }};
}

// These are the actions that take a list of points; the orient-to-path settings are applied to
// them alone.
bool IsPathAction(int action) {
    return action == TweenOps::kMoveCurved || action == TweenOps::kMoveCurvedLocal ||
           action == TweenOps::kMoveSpline;
}

// A number with the float suffix of the listing.
std::string Number(float value) {
    return platform::invariant::ToString(value) + "f";
}

std::string Vector(const platform::Vector3& v) {
    return "new Vector3(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")";
}

}  // namespace

void TweenScriptPlayer::Awake() {
    TweenScriptCatalog::Refresh(*this);
}

void TweenScriptPlayer::Start() {
    Build(false);
}

void TweenScriptPlayer::OnEnable() {
    // Start builds as well, so with this setting the first activation can build twice; the later
    // build cancels the earlier one's tweens before starting its own.
    if (restartOnEnable) Build(false);
}

void TweenScriptPlayer::OnDisable() {
    if (restartOnEnable) CancelAll();
}

// The cancel is keyed by the game object, the same one the delayed calls are made on, and not by
// the id of a single tween.
void TweenScriptPlayer::CancelAll() {
    platform::Tween::Cancel(gameObject());
}

// This is the second wait of a whole-player repeat, after the longest group has ended. The
// callback holds a reference and tests it, since the player may be gone by the time it runs.
void TweenScriptPlayer::RebuildAfterDelay() {
    platform::Ref<TweenScriptPlayer> self(this);
    platform::Tween::DelayedCall(gameObject(), restartDelay, [self] {
        if (self) self->Rebuild();
    });
}

// With listing set, nothing is started and the text is returned; otherwise the groups are played
// and the result is an empty string.
std::string TweenScriptPlayer::Build(bool listing) {
    if (listing) {
        listing_.clear();
        listing_.reserve(kListingCapacity);
        // A repeating player's text ends up inside an outer delayed call, so its lines are
        // indented from the beginning although that call is added last.
        linePrefix_ = repeat ? kRepeatIndent : "";
    } else {
        // The earlier build is cancelled first; otherwise its tweens would run alongside the new
        // ones on the same object.
        CancelAll();
        ++buildCount_;
    }
    float longest = 0.0f;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        TweenGroupData& group = groups[i];
        const std::string outerPrefix = linePrefix_;
        bool wrapped = false;
        if (listing) {
            if (i > 0) listing_ += kSeparator;
            listing_ += linePrefix_ + "// " + group.Name + "\n";
            // A group is wrapped in a delayed call when it has a delay, or when it repeats and
            // holds at least one step. A repeating group with neither steps nor a delay leaves
            // only its heading line.
            if ((group.Repeat && (!group.Tracks.empty() || group.Delay > 0.0f)) || group.Delay > 0.0f) {
                listing_ += linePrefix_ + "LeanTween.delayedCall(gameObject, " + Number(group.LatestEnd()) +
                            ", () => {\n";
                linePrefix_ += kRepeatIndent;
                wrapped = true;
            }
            // BuildGroup takes no listing argument; the mark is what tells it to write text
            // instead of starting tweens.
            group.Mark();
        }
        // Runs are counted from zero in each build, so a rebuilt group gets its full number of
        // repeats again.
        group.RepeatIndex = 0;
        BuildGroup(group);
        if (listing) {
            // The outer indent comes back before the closing line, so that the line stands level
            // with its opening.
            linePrefix_ = outerPrefix;
            if (wrapped) {
                listing_ += linePrefix_ + "})";
                if (group.Delay > 0.0f) listing_ += ".setDelay(" + Number(group.Delay) + ")";
                // The text counts repeats after the first run: a RepeatCount of 3 is written as
                // .setRepeat(2), and a negative count, which has no end, as -1.
                if (group.Repeat)
                    listing_ += ".setRepeat(" +
                                std::to_string(group.RepeatCount < 0 ? -1 : group.RepeatCount - 1) + ")";
                listing_ += ";\n";
            }
        }
        longest = std::max(longest, group.LatestEnd());
    }
    if (repeat) {
        if (listing) {
            // The opening line is inserted at the front at the end of the walk, because the
            // longest group time is known only then.
            listing_.insert(0, "LeanTween.delayedCall(gameObject, " + Number(longest) + ", () => {\n");
            listing_ += "}); // repeat " + std::to_string(repeatCounter) + "\n";
        } else {
            repeatCounter = 0;
            platform::Ref<TweenScriptPlayer> self(this);
            // With a longest group of 2 seconds and a restartDelay of 0.5, this call fires after 2
            // seconds and RebuildAfterDelay adds the other 0.5 before Rebuild runs.
            platform::Tween::DelayedCall(gameObject(), longest, [self] {
                if (self) self->RebuildAfterDelay();
            });
        }
    }
    return listing ? listing_ : std::string();
}

void TweenScriptPlayer::BuildGroup(TweenGroupData& group) {
    // The group's delay is passed to each step, which adds it to its own start time.
    for (const TweenTrackData& step : group.Tracks) BuildStep(step, group.IsMarked(), group.Delay);
    // A marked group stops here because Build writes its repeat into the text itself.
    if (group.IsMarked() || !group.Repeat) return;
    // With a RepeatCount of 3, the runs see RepeatIndex 0, 1 and 2; the first two schedule another
    // run and the third returns here. A negative count skips this test and goes on without end.
    if (group.RepeatCount >= 0 && group.RepeatIndex >= group.RepeatCount - 1) return;
    // Groups are found again by position: the list may change before the repeat comes. A group from
    // outside the list runs once.
    const auto at =
        std::find_if(groups.begin(), groups.end(), [&](const TweenGroupData& g) { return &g == &group; });
    if (at == groups.end()) return;
    // The index is boxed in a shared pointer because the completion callback receives its
    // parameter as a shared pointer to void.
    const auto index = std::make_shared<std::size_t>(static_cast<std::size_t>(at - groups.begin()));
    platform::Ref<TweenScriptPlayer> self(this);
    platform::Tween::DelayedCall(gameObject(), group.LatestEnd(), {})
        .setOnCompleteParam(index)
        .setOnComplete([self](const std::shared_ptr<void>& param) {
            const std::size_t at = *static_cast<const std::size_t*>(param.get());
            if (self && at < self->groups.size()) self->BuildGroup(self->groups[at]);
        })
        .setDelay(group.Delay);
    // The count goes up only when another run has been scheduled, and the callback's BuildGroup
    // reads the raised value.
    ++group.RepeatIndex;
}

void TweenScriptPlayer::LogNotPlayed(const TweenTrackData& step) {
    // Zero replaces the id of the step started before, so currentTween_ does not point at a tween
    // that belongs to another step.
    currentTween_ = 0;
    const std::string_view name = TweenScriptCatalog::NameOfAction(step.Kind);
    platform::Debug::Log(kNotPlayed + (name.empty() ? std::to_string(step.Kind) : std::string(name)) +
                         kNotPlayedOf + step.Name);
}

// Maps the action number to the tween call and returns the started tween. Cases that lack what
// they need, such as a path, a UI transform or an image, break out to the null return, as unknown
// numbers do, and BuildStep then logs the step as not played.
platform::Tween* TweenScriptPlayer::StartStep(const TweenTrackData& step) {
    platform::GameObject& object = gameObject();
    platform::Transform& target = transform();
    // This is null on an object without a UI transform, and the canvas cases test it before use.
    platform::RectTransform* ui = dynamic_cast<platform::RectTransform*>(&target);
    // Single-value actions read To.x whatever their axis: a kMoveY step with To.x of 3 moves y to
    // 3, and To.y is not used.
    const float x = step.To.x;
    const float seconds = step.Duration;
    switch (step.Kind) {
        case TweenOps::kMoveX:
            return &TweenOps::moveX(target, x, seconds);
        case TweenOps::kMoveY:
            return &TweenOps::moveY(target, x, seconds);
        case TweenOps::kMoveZ:
            return &TweenOps::moveZ(target, x, seconds);
        case TweenOps::kMoveLocalX:
            return &TweenOps::moveLocalX(target, x, seconds);
        case TweenOps::kMoveLocalY:
            return &TweenOps::moveLocalY(target, x, seconds);
        case TweenOps::kMoveLocalZ:
            return &TweenOps::moveLocalZ(target, x, seconds);
        case TweenOps::kMoveCurved:
            if (!step.BezierPath) break;
            return &TweenOps::move(target, step.BezierPath->bezierPoints, seconds);
        case TweenOps::kMoveCurvedLocal:
            if (!step.BezierPath) break;
            return &TweenOps::moveLocal(target, step.BezierPath->bezierPoints, seconds);
        case TweenOps::kMoveSpline:
            if (!step.SplinePath) break;
            return &TweenOps::moveSpline(target, step.SplinePath->splinePoints, seconds);
        case TweenOps::kScaleX:
            return &TweenOps::scaleX(target, x, seconds);
        case TweenOps::kScaleY:
            return &TweenOps::scaleY(target, x, seconds);
        case TweenOps::kScaleZ:
            return &TweenOps::scaleZ(target, x, seconds);
        case TweenOps::kRotateX:
            return &TweenOps::rotateX(target, x, seconds);
        case TweenOps::kRotateY:
            return &TweenOps::rotateY(target, x, seconds);
        case TweenOps::kRotateZ:
            return &TweenOps::rotateZ(target, x, seconds);
        case TweenOps::kRotateAround:
            return &TweenOps::rotateAround(target, step.Axis, x, seconds);
        case TweenOps::kRotateAroundLocal:
            return &TweenOps::rotateAroundLocal(target, step.Axis, x, seconds);
        case TweenOps::kCanvasRotateAround:
            if (!ui) break;
            // The scene action's function is reused here, with the canvas action number passed
            // along as an extra argument.
            return &TweenOps::rotateAround(*ui, step.Axis, x, seconds, TweenOps::kCanvasRotateAround);
        case TweenOps::kCanvasRotateAroundLocal:
            if (!ui) break;
            return &TweenOps::rotateAroundLocal(*ui, step.Axis, x, seconds,
                                                TweenOps::kCanvasRotateAroundLocal);
        case TweenOps::kCanvasPlaySprite: {
            platform::Ref<platform::Image> image = object.GetComponent<platform::Image>();
            if (!ui || !image) break;
            std::vector<std::string> names;
            // An empty sprite slot still adds an empty name, so frame numbers keep matching
            // positions in the step's list. The callback owns copies of the names and the image
            // reference, and so does not depend on the step staying where it is.
            for (const auto& sprite : step.Sprites) names.push_back(sprite ? sprite->name() : std::string());
            return &TweenOps::play(object, static_cast<int>(names.size()), [image, names](int frame) {
                        if (image) image->setSprite(names[static_cast<std::size_t>(frame)]);
                    }).setFrameRate(step.FrameRate);
        }
        case TweenOps::kAlpha:
        case TweenOps::kAlphaVertex:
            // Both alpha actions use the object's colour channel; the action number passed along
            // is what differs.
            return &TweenOps::alpha(object, ObjectColor(object), x, seconds, step.Kind);
        case TweenOps::kTextAlpha:
        case TweenOps::kCanvasAlpha:
            if (!ui) break;
            // Only kTextAlpha asks for the text component; kCanvasAlpha takes the first graphic
            // found.
            return &TweenOps::alpha(object, WidgetColor(object, step.Kind == TweenOps::kTextAlpha), x,
                                    seconds, step.Kind);
        case TweenOps::kColor:
            return &TweenOps::color(object, ObjectColor(object), step.Color, seconds);
        case TweenOps::kTextColor:
        case TweenOps::kCanvasColor:
            if (!ui) break;
            return &TweenOps::color(object, WidgetColor(object, step.Kind == TweenOps::kTextColor),
                                    step.Color, seconds, step.Kind);
        case TweenOps::kMove:
            return &TweenOps::move(target, step.To, seconds);
        case TweenOps::kMoveLocal:
            return &TweenOps::moveLocal(target, step.To, seconds);
        case TweenOps::kRotate:
            return &TweenOps::rotate(target, step.To, seconds);
        case TweenOps::kRotateLocal:
            return &TweenOps::rotateLocal(target, step.To, seconds);
        case TweenOps::kScale:
            return &TweenOps::scale(target, step.To, seconds);
        case TweenOps::kDelayedSound:
            return &TweenOps::delayedSound(object, step.Sound, step.From, step.Duration);
        case TweenOps::kCanvasMove:
            if (!ui) break;
            return &TweenOps::move(*ui, step.To, seconds, TweenOps::kCanvasMove);
        case TweenOps::kCanvasScale:
            if (!ui) break;
            return &TweenOps::scale(*ui, step.To, seconds, TweenOps::kCanvasScale);
        default:
            break;
    }
    return nullptr;
}

void TweenScriptPlayer::BuildStep(const TweenTrackData& step, bool listing, float delayOffset) {
    // A step with a StartTime of 0.5 in a group delayed by 1 starts 1.5 seconds after the group is
    // built.
    const float delay = step.StartTime + delayOffset;
    if (listing) {
        ListStep(step, delay);
        return;
    }
    platform::Tween* tween = StartStep(step);
    // A step that cannot start is logged and skipped, and the remaining steps of the group still
    // run.
    if (!tween) {
        LogNotPlayed(step);
        return;
    }
    currentTween_ = tween->id();
    if (IsPathAction(step.Kind)) {
        if (step.OrientToPath) tween->setOrientToPath(true);
        if (step.OrientToPath2d) tween->setOrientToPath2d(true);
    }
    tween->setDelay(delay);
    // The curve ease needs the step's own curve; the other eases are passed by number.
    if (step.Ease == platform::Tween::kEaseCurve) {
        tween->setEase(step.Curve);
    } else {
        tween->setEase(step.Ease);
    }
    // Only range mode 0 sets an explicit start value; in other modes From is not applied.
    if (step.RangeMode == 0) tween->setFrom(step.From);
    if (step.Loops) {
        tween->setRepeat(step.LoopCount);
        if (step.LoopType == platform::Tween::kEasePingPong) tween->setLoopPingPong();
    }
}

// Writes what BuildStep would apply, in the same order, as one chained call. It does not look at
// the object, so a canvas action is listed even where StartStep would find no UI transform.
void TweenScriptPlayer::ListStep(const TweenTrackData& step, float delay) {
    const std::string_view name = TweenScriptCatalog::NameOfAction(step.Kind);
    std::string line = linePrefix_ + "LeanTween." +
                       (name.empty() ? std::to_string(step.Kind) : std::string(name)) + "(gameObject, ";
    if (step.Kind == TweenOps::kMoveCurved || step.Kind == TweenOps::kMoveCurvedLocal ||
        step.Kind == TweenOps::kMoveSpline) {
        // The path may be missing; the text then shows an empty point array, whereas StartStep
        // would not play the step.
        const platform::TweenPath* path =
            step.Kind == TweenOps::kMoveSpline ? step.SplinePath.get() : step.BezierPath.get();
        line += "new Vector3[] {";
        if (path) {
            const auto& points = step.Kind == TweenOps::kMoveSpline ? path->splinePoints : path->bezierPoints;
            for (std::size_t i = 0; i < points.size(); ++i) line += (i ? ", " : "") + Vector(points[i]);
        }
        line += "}, ";
    } else if (step.Kind == TweenOps::kColor || step.Kind == TweenOps::kTextColor ||
               step.Kind == TweenOps::kCanvasColor) {
        line += "new Color(" + Number(step.Color.r) + ", " + Number(step.Color.g) + ", " +
                Number(step.Color.b) + ", " + Number(step.Color.a) + "), ";
    } else if (step.Kind == TweenOps::kMove || step.Kind == TweenOps::kMoveLocal ||
               step.Kind == TweenOps::kRotate || step.Kind == TweenOps::kRotateLocal ||
               step.Kind == TweenOps::kScale || step.Kind == TweenOps::kCanvasMove ||
               step.Kind == TweenOps::kCanvasScale) {
        line += Vector(step.To) + ", ";
    } else if (step.Kind == TweenOps::kRotateAround || step.Kind == TweenOps::kRotateAroundLocal ||
               step.Kind == TweenOps::kCanvasRotateAround ||
               step.Kind == TweenOps::kCanvasRotateAroundLocal) {
        // The turning actions write the axis first and then the angle, which is held in To.x.
        line += Vector(step.Axis) + ", " + Number(step.To.x) + ", ";
    } else if (step.Kind != TweenOps::kCanvasPlaySprite && step.Kind != TweenOps::kDelayedSound) {
        line += Number(step.To.x) + ", ";
    }
    line += Number(step.Duration) + ")";
    if (IsPathAction(step.Kind)) {
        if (step.OrientToPath) line += ".setOrientToPath(true)";
        if (step.OrientToPath2d) line += ".setOrientToPath2d(true)";
    }
    // A delay of zero is left out of the text, and so is ease 1, which is "linear" in the
    // catalog's table.
    if (delay > 0.0f) line += ".setDelay(" + Number(delay) + ")";
    if (step.Ease == platform::Tween::kEaseCurve) {
        line += ".setEase(new AnimationCurve(";
        const auto& keys = step.Curve.keys();
        // A key is written with its time and value only.
        for (std::size_t i = 0; i < keys.size(); ++i)
            line += std::string(i ? ", " : "") + "new Keyframe(" + Number(keys[i].time) + ", " +
                    Number(keys[i].value) + ")";
        line += "))";
    } else if (step.Ease != 1) {
        line += ".setEase((LeanTweenType)" + std::to_string(step.Ease) + ")";
    }
    if (step.RangeMode == 0) line += ".setFrom(" + Vector(step.From) + ")";
    if (step.Loops) {
        line += ".setRepeat(" + std::to_string(step.LoopCount) + ")";
        if (step.LoopType == platform::Tween::kEasePingPong) line += ".setLoopPingPong()";
    }
    listing_ += line + ";\n";
}

void TweenScriptPlayer::CopySettingsTo(TweenScriptPlayer& other) const {
    other.repeat = repeat;
    other.restartDelay = restartDelay;
    other.editorSetting = editorSetting;
    other.restartOnEnable = restartOnEnable;
    // The copies are completed before they replace the target's list, so handing in this same
    // player works too. Nothing is rebuilt here: the target plays its new groups at its next
    // build.
    std::vector<TweenGroupData> copies;
    copies.reserve(groups.size());
    for (const TweenGroupData& group : groups) copies.push_back(TweenGroupData::CopyOf(group));
    other.groups = std::move(copies);
}

void TweenScriptPlayer::RegisterType(platform::TypeRegistry& registry) {
    // The data version is registered along with the settings because Refresh reads it to decide
    // whether the groups still hold old action numbers.
    registry.add<TweenScriptPlayer>("TweenScriptPlayer")
        .base<platform::Behaviour>()
        .field("groups", &TweenScriptPlayer::groups)
        .field("repeat", &TweenScriptPlayer::repeat)
        .field("restartDelay", &TweenScriptPlayer::restartDelay)
        .field("editorSetting", &TweenScriptPlayer::editorSetting)
        .field("restartOnEnable", &TweenScriptPlayer::restartOnEnable)
        .field("dataVersion", &TweenScriptPlayer::dataVersion);
}
