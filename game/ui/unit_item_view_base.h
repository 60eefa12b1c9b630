#pragma once
// The base of the list items that show fighters. Shown with animation, an item hides its content,
// waits a delay that grows with its place in the list, then flies the content in from below the
// screen, slightly enlarged, and settles it back under itself at its normal size. The per-item step
// shortens towards the end of the list, so long lists do not take proportionally longer.
#include "game/ui/list_item_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class UnitItemViewBase : public ListItemView {
public:
    static constexpr float kFlyInScale = 1.1f;
    static constexpr float kStartHeight = -2000.0f;
    static constexpr float kSettleSeconds = 0.2f;
    static constexpr int kSettleEase = 5;
    static constexpr int kLeadFrames = 2;

    // What flies in; the item's own object when not set.
    platform::Ref<platform::GameObject> Content;
    float BaseStep = 0.8f;
    float ShrinkFactor = 0.3f;

    float get_Delay() const { return delay_; }
    float get_StepDuration() const { return stepDuration_; }

    void OnShown(bool animate) override;
    void OnTick() override;
    void FlyIn();
    void OnFlyInUpdate();
    void OnFlyInComplete();

protected:
    void Awake() override;

private:
    // Negative: no fly-in pending.
    float delay_ = -1.0f;
    float stepDuration_ = 1.0f;
};
