/*
 * Rebuilds LiveTouches each frame from the first two platform touches, using one cached record per
 * finger id. The list holds plain pointers into cache_, which owns the records, so they must not
 * be used after the tracker is gone. With tracking disabled or no touches the list is left empty.
 */
#include "game/ui/gestures/lite_touch_tracker.h"

#include <algorithm>

#include "game/ui/gestures/gesture_input.h"
#include "platform/input/input.h"

platform::Ref<LiteTouchTracker>& LiteTouchTracker::Stored() {
    static platform::Ref<LiteTouchTracker> stored;
    return stored;
}

LiteTouchTracker* LiteTouchTracker::Instance() {
    // The scene is searched only when no live tracker is stored.
    if (LiteTouchTracker* live = Stored().get()) return live;
    Stored() = platform::Object::FindObjectOfType<LiteTouchTracker>();
    return Stored().get();
}

float LiteTouchTracker::PixelsPerCentimetre() {
    return GestureInput::PixelsPerCentimetre();
}

// Fills empty slots only, so existing records keep their addresses and repeated calls from Awake
// and Track are harmless.
void LiteTouchTracker::BuildCache() {
    for (int i = 0; i < static_cast<int>(cache_.size()); ++i) {
        if (!cache_[static_cast<std::size_t>(i)])
            cache_[static_cast<std::size_t>(i)] = std::make_unique<LiteTouch>(i);
    }
    LiveTouches.reserve(cache_.size());
}

void LiteTouchTracker::Awake() {
    BuildCache();
}

void LiteTouchTracker::OnDestroy() {
    LiveTouches.clear();
    if (Stored().get() == this) Stored() = nullptr;
}

void LiteTouchTracker::Track() {
    LiveTouches.clear();
    const int count = platform::Input::touchCount();
    if (!TrackingEnabled || count == 0) return;
    BuildCache();
    for (int i = 0; i < std::min(count, 2); ++i) {
        const platform::Touch touch = platform::Input::GetTouch(i);
        // The finger id is the index into the two-slot cache, so other ids are skipped. List order
        // follows the platform: finger 1 can come before finger 0.
        if (touch.fingerId < 0 || touch.fingerId > 1) continue;
        LiteTouch& record = *cache_[static_cast<std::size_t>(touch.fingerId)];
        record.Populate(touch);
        LiveTouches.push_back(&record);
    }
}

bool LiteTouchTracker::IsTouchBeganIn(float x, float y, float width, float height) const {
    return std::any_of(LiveTouches.begin(), LiveTouches.end(), [&](const LiteTouch* t) {
        return t->Phase == GestureTouchPhase::Began && t->Position.x >= x && t->Position.x < x + width &&
               t->Position.y >= y && t->Position.y < y + height;
    });
}
