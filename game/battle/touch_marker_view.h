#pragma once
// The HUD's marker under the player's finger, with a trail that lags HistoryLength updates behind. It
// works in canvas units: screen pixels scaled by the reference width of the nearest canvas scaler.
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"

class TouchMarkerView : public platform::Behaviour {
public:
    // The trail's animator states played for the show and hide triggers.
    static constexpr const char* kShowState = "Base Layer.Show";
    static constexpr const char* kHideState = "Base Layer.Hide";
    // The width the marker's scale of 1 was drawn for.
    static constexpr float kBaseWidth = 1280.0f;

    platform::Ref<platform::GameObject> Trail;
    // At least 1 (set in the prefab).
    int HistoryLength = 1;
    platform::Ref<platform::Image> Image;
    platform::Vector2 ReferenceSize{1920.0f, 1080.0f};

    // x from the left edge, y from the top edge, in screen pixels.
    void SetScreenPosition(float x, float y);
    void Show();
    void Hide();

    const std::vector<platform::Vector2>& get_History() const { return history_; }
    int get_HistoryIndex() const { return historyIndex_; }

protected:
    void Awake() override;

private:
    void RefreshReferenceSize();
    platform::Ref<platform::Animator> TrailAnimator() const;

    std::vector<platform::Vector2> history_;
    int historyIndex_ = 0;
    platform::Ref<platform::CanvasScaler> scaler_;
};
