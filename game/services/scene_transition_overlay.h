#pragma once
// The overlay drawn over a scene transition with progress: its panel shows while the scene loads,
// with a fill bar and the whole percent done, and goes once the scene is there. The component sits on
// an object that stays active; the panel is shown and hidden.
#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class SceneTransitionOverlay : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Panel;
    platform::Ref<platform::Image> Fill;
    platform::Ref<platform::Text> Percent;

    // Shows the panel and follows the load's progress every frame.
    void Begin(const platform::AsyncOperation& operation);
    // Hides the panel; the progress shown last is kept.
    void Finish();
    bool get_Showing() const { return showing_; }
    float get_Shown() const { return shown_; }

protected:
    void Update() override;

private:
    void Show(float progress);

    platform::AsyncOperation operation_;
    bool showing_ = false;
    float shown_ = 0.0f;
};
