/*
 * Turns changes of its own rectangle into orientation broadcasts, polling the change flag on each
 * Update.
 */
#include "game/ui/screen_orientation_watcher.h"

#include "game/framework/message_hub.h"
#include "game/ui/ui_names.h"
#include "platform/core/screen.h"

void ScreenOrientationWatcher::Awake() {
    rect_ = GetComponent<platform::RectTransform>();
}

void ScreenOrientationWatcher::Update() {
    if (!rect_ || !rect_->hasChanged()) return;
    // Cleared before Evaluate, so that a change caused by a listener of the broadcast raises the
    // flag again and is handled on the next Update.
    rect_->setHasChanged(false);
    Evaluate();
}

// Broadcasts on each call: 1920 by 1080 sends 3, 1080 by 1920 sends 1.
void ScreenOrientationWatcher::Evaluate() {
    // A square screen counts as portrait.
    orientation_ = platform::Screen::height() < platform::Screen::width() ? kLandscapeLeft : kPortrait;
    MessageHub::Broadcast<int>(UiNames::kOrientationChanged, orientation_);
}
