#pragma once
// The counter dialog of a tutorial goal: the running count against the target, and a completion that
// grows the counter to double size while fading it out, with a cue. It completes once.
#include <functional>

#include "game/ui/dialog_base.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace platform {
class CanvasGroup;
}  // namespace platform

class ProgressCounterView : public DialogBase {
public:
    platform::Ref<platform::Text> CounterText;
    int Target = 1;
    platform::Ref<platform::CanvasGroup> Group;
    float CompletionTime = 1.0f;
    bool Completed = false;

    void SetProgress(int current);
    // Later calls are ignored, whatever their onDone.
    void PlayCompletion(std::function<void()> onDone);
};
