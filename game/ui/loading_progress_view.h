#pragma once
// The boot loading screen: a status line, a fill bar and the whole percent done.
#include <optional>
#include <string>

#include "game/ui/tracked_view.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LoadingProgressView : public TrackedView {
public:
    // The bar and its percent label.
    struct ProgressBar {
        platform::Ref<platform::Image> Fill;
        platform::Ref<platform::Text> Percent;
    };

    ProgressBar Bar;
    platform::Ref<platform::Text> Status;

    void Reset();
    // No text (nullopt) keeps the current status.
    void SetMessage(const std::optional<std::string>& text);
    // Fills by the steps done out of total; a total below 1 changes nothing.
    void SetProgress(int total, int remaining);
};
