#include "game/ui/animated_panel.h"

#include <algorithm>
#include <cmath>

#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void AnimatedPanel::Start() {
    if (settings_) PrepareCanvasGroup();
}

void AnimatedPanel::set_Settings(PanelAnimationSettings* settings) {
    settings_ = settings;
    ++applications_;
    PrepareCanvasGroup();
}

void AnimatedPanel::PrepareCanvasGroup() {
    if (settings_ && settings_->AnimateAlpha)
        canvasGroup_ = GameObjectUtil::GetOrAddComponent<platform::CanvasGroup>(&gameObject());
}

platform::RectTransform* AnimatedPanel::Rect() {
    if (!rect_) rect_ = gameObject().GetComponent<platform::RectTransform>();
    return rect_.get();
}

void AnimatedPanel::SetRect(platform::RectTransform* rect) {
    rect_ = rect;
}

void AnimatedPanel::CaptureHidden() {
    if (!settings_ || !Rect()) {
        DebugLog::Log("AnimatedPanel: '{0}' has no settings to capture into", gameObject().name());
        return;
    }
    settings_->CaptureHidden(*Rect());
}

void AnimatedPanel::CaptureShown() {
    if (!settings_ || !Rect()) {
        DebugLog::Log("AnimatedPanel: '{0}' has no settings to capture into", gameObject().name());
        return;
    }
    settings_->CaptureShown(*Rect());
}

void AnimatedPanel::Play(bool out, Completion completion) {
    PanelAnimationSettings* settings = settings_.get();
    if (!settings) {
        DebugLog::LogError("AnimatedPanel: '{0}' has no animation settings", gameObject().name());
        return;
    }
    if (!canvasGroup_) settings->AnimateAlpha = false;  // never prepared: no fade from now on
    completion_ = std::move(completion);
    platform::RectTransform* rect = Rect();
    if (rect) platform::Tween::Cancel(rect->gameObject());
    platform::Tween::Cancel(gameObject());

    if (settings->AnimateAnchors && rect) {
        const platform::Vector2 fromMin = settings->StartFromCurrent ? rect->anchorMin()
                                          : out                      ? settings->ShownAnchorMin
                                                                     : settings->HiddenAnchorMin;
        const platform::Vector2 fromMax = settings->StartFromCurrent ? rect->anchorMax()
                                          : out                      ? settings->ShownAnchorMax
                                                                     : settings->HiddenAnchorMax;
        const platform::Vector2 toMin = out ? settings->HiddenAnchorMin : settings->ShownAnchorMin;
        const platform::Vector2 toMax = out ? settings->HiddenAnchorMax : settings->ShownAnchorMax;
        startMin_ = {fromMin.x, fromMin.y, 0.0f};
        startMax_ = {fromMax.x, fromMax.y, 0.0f};
        endMin_ = {toMin.x, toMin.y, 0.0f};
        endMax_ = {toMax.x, toMax.y, 0.0f};
        StartWidth = fromMax.x - fromMin.x;
        StartHeight = fromMax.y - fromMin.y;
        EndWidth = toMax.x - toMin.x;
        EndHeight = toMax.y - toMin.y;
        platform::Tween::Value(rect->gameObject(), 0.0f, 1.0f, settings->Duration)
            .setEase(settings->EaseType)
            .setOnUpdate([this](float t) { ApplyProgress(t); });
    }
    if (settings->AnimateAlpha && rect) {
        const float from = settings->AlphaFromCurrent ? canvasGroup_->alpha
                           : out                      ? settings->ShownAlpha
                                                      : settings->HiddenAlpha;
        const float to = out ? settings->HiddenAlpha : settings->ShownAlpha;
        platform::Ref<platform::CanvasGroup> group = canvasGroup_;
        platform::Tween::Value(rect->gameObject(), from, to, settings->AlphaDuration)
            .setEase(settings->EaseType)
            .setOnUpdate([group](float alpha) {
                if (platform::CanvasGroup* target = group.get()) target->alpha = alpha;
            });
    }
    const float total =
        settings->AnimateAlpha ? std::max(settings->Duration, settings->AlphaDuration) : settings->Duration;
    platform::Tween::Value(gameObject(), 0.0f, 1.0f, total).setOnComplete([this] {
        if (completion_) completion_(*this);
    });
}

void AnimatedPanel::ApplyProgress(float t) {
    PanelAnimationSettings* settings = settings_.get();
    platform::RectTransform* rect = Rect();
    if (!settings || !rect) return;
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const float dx = endMin_.x - startMin_.x;
    const float dy = endMin_.y - startMin_.y;
    platform::Vector2 min{startMin_.x, startMin_.y};
    platform::Vector2 max{startMax_.x, startMax_.y};
    const bool x = settings->Axis == 0 || settings->Axis == 2;
    const bool y = settings->Axis == 1 || settings->Axis == 2;
    if (x) min.x = startMin_.x + t * dx;
    if (y) min.y = startMin_.y + t * dy;
    if (settings->UseCurve && settings->Curve) {
        // Bent sideways: perpendicular to the path in the screen plane.
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length > 0.0f) {
            const float offset = settings->Curve(t);
            if (x) min.x += dy / length * offset;
            if (y) min.y += -dx / length * offset;
        }
    }
    // The maximum keeps the size interpolation in both modes, so a panel keeps its size on a bent path.
    if (x) max.x = min.x + Lerp(StartWidth, EndWidth, clamped);
    if (y) max.y = min.y + Lerp(StartHeight, EndHeight, clamped);
    rect->setAnchorMin(min);
    rect->setAnchorMax(max);
}

void AnimatedPanel::RegisterType(platform::TypeRegistry& registry) {
    registry.add<AnimatedPanel>("AnimatedPanel").base<BaseBehaviour>().field("Settings", &AnimatedPanel::settings_);
}
