#pragma once

// The versus cover's panel: both fighters side by side, ghost copies of their portraits, a random line
// of text, the intro sequence and the cover's fades.

#include <functional>
#include <memory>
#include <vector>

#include "game/ui/tracked_view.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

class CutsceneSequence;
class TipDefinition;
class UnitDetailView;

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

class VersusPanel : public TrackedView {
public:
    using Callback = std::function<void()>;

    static constexpr float kGhostStartAlpha = 0.3f;

    const platform::Ref<platform::Object>& get_Model() const { return model_; }
    void set_Model(platform::Ref<platform::Object> model) { model_ = std::move(model); }
    // Runs once the closing fade has finished.
    const Callback& get_OnClosed() const { return onClosed_; }
    void set_OnClosed(Callback callback) { onClosed_ = std::move(callback); }

    platform::Ref<UnitDetailView> LeftView;
    platform::Ref<UnitDetailView> RightView;
    platform::Ref<platform::Image> LeftGhost;
    platform::Ref<platform::Image> RightGhost;
    platform::Ref<platform::Text> TextLabel;
    float TextFadeTime = 0.5f;
    platform::Vector3 GhostScale{1.5f, 1.5f, 1.0f};
    float GhostTime = 1.5f;
    platform::Ref<platform::CanvasGroup> Group;
    float FadeInTime = 0.3f;
    int FadeEase = 18;  // easeOutExpo
    platform::Ref<CutsceneSequence> Sequence;
    // The lines the random text is picked from.
    std::vector<std::shared_ptr<TipDefinition>> TextTable;

    // Keeps the model and takes the text table from the master data.
    void Bind(platform::Ref<platform::Object> model);
    // A line picked from the table fades in; false, or an empty table, hides the line.
    void ShowRandomText(bool show);
    void SetViewsVisible(bool visible);
    // Each ghost is enabled exactly when its portrait exists, and then plays.
    void CopyPortraits(const platform::Image* left, const platform::Image* right);
    void PlayGhost(platform::Image& ghost, const platform::Image& portrait);
    void RestartSequence();
    // Opening fades in; closing fades out, then hides the cover and runs the stored callback.
    void PlayFade(bool open);

private:
    void OnCloseFaded();

    platform::Ref<platform::Object> model_;
    Callback onClosed_;
};
