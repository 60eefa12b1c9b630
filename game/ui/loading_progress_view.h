#pragma once
// The boot loading screen: a status line, a fill bar and the whole percent done. It is also the loading
// overlay of scene transitions: state 2 shows its panel, state 1 (idle) hides it. When it wakes with a
// typed object registry in the service locator it registers there as a loading overlay.
#include <optional>
#include <string>

#include "game/data/loading_overlay.h"
#include "game/ui/tracked_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LoadingProgressView : public TrackedView, public ILoadingOverlay {
public:
    // The bar and its percent label.
    struct ProgressBar {
        platform::Ref<platform::Image> Fill;
        platform::Ref<platform::Text> Percent;
    };

    ProgressBar Bar;
    platform::Ref<platform::Text> Status;
    // What the overlay states show and hide; none: the state is only kept.
    platform::Ref<platform::GameObject> Panel;

    void Reset();
    // No text (nullopt) keeps the current status.
    void SetMessage(const std::optional<std::string>& text);
    // Fills by the steps done out of total; a total below 1 changes nothing.
    void SetProgress(int total, int remaining);

    // Any other state than 1 and 2 is kept and changes nothing shown.
    void SetState(int state) override;
    int get_State() const override { return state_; }

protected:
    void Awake() override;

private:
    int state_ = 0;
};
