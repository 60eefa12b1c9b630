/*
 * Writes the running count against the target, and on completion runs one tween that fades and
 * grows the counter before calling back.
 */
#include "game/screens/menu/progress_counter_view.h"

#include <utility>

#include "game/screens/menu/menu_names.h"
#include "game/services/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

void ProgressCounterView::SetProgress(int current) {
    if (CounterText) CounterText->setText(platform::Format(MenuNames::kProgressFormat, {current, Target}));
}

void ProgressCounterView::PlayCompletion(std::function<void()> onDone) {
    if (Completed) return;
    Completed = true;
    platform::Ref<ProgressCounterView> self(this);
    // The tween's value drives both effects: at x = 0.25 the alpha is 0.75 and the scale 1.25.
    platform::Tween::Value(gameObject(), 0.0f, 1.0f, CompletionTime)
        .setOnUpdate([self](float x) {
            // The view can go away while the tween runs, so every update checks it first.
            if (!self) return;
            if (self->Group) self->Group->alpha = 1.0f - x;
            self->transform().setLocalScale({1.0f + x, 1.0f + x, 1.0f + x});
        })
        .setOnComplete([done = std::move(onDone)] {
            // The callback may be empty.
            if (done) done();
        });
    if (platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(MenuNames::kCompletionCue);
}
