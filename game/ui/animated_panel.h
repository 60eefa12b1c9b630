#pragma once

// Moves one rectangle's anchors between its hidden and shown sets, and optionally fades its canvas
// group, with value tweens; calls back once per play when the longer of the two has run.

#include <functional>

#include "game/framework/base_behaviour.h"
#include "game/ui/panel_animation_settings.h"
#include "platform/math/vector3.h"

namespace platform {
class TypeRegistry;
class CanvasGroup;
class RectTransform;
}  // namespace platform

class AnimatedPanel : public BaseBehaviour {
public:
    using Completion = std::function<void(AnimatedPanel&)>;

    // Playing in goes from the hidden to the shown state; out the reverse. A new play cancels the
    // running one without its completion.
    void Play(bool out, Completion completion = nullptr);

    PanelAnimationSettings* get_Settings() const { return settings_.get(); }
    // Stores the settings and prepares the canvas group, also when they are unchanged.
    void set_Settings(PanelAnimationSettings* settings);
    void SetSettings(PanelAnimationSettings* settings) { set_Settings(settings); }
    // How often settings were applied.
    int applications() const { return applications_; }

    void PrepareCanvasGroup();
    void CaptureHidden();
    void CaptureShown();

    platform::RectTransform* Rect();
    void SetRect(platform::RectTransform* rect);
    platform::CanvasGroup* Group() const { return canvasGroup_.get(); }

    float StartWidth = 0.0f;
    float StartHeight = 0.0f;
    float EndWidth = 0.0f;
    float EndHeight = 0.0f;

    // With its settings as a field: Start prepares the canvas group for them.
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;

private:
    void ApplyProgress(float t);

    platform::Ref<PanelAnimationSettings> settings_;
    platform::Ref<platform::RectTransform> rect_;
    platform::Ref<platform::CanvasGroup> canvasGroup_;
    platform::Vector3 startMin_, startMax_, endMin_, endMax_;
    Completion completion_;
    int applications_ = 0;
};
