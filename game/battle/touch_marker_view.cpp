/*
 * Converts touch positions to canvas units centred on the screen and keeps the latest ones in a
 * ring buffer. SetScreenPosition moves the marker and sets the trail from the oldest entry, while
 * Show and Hide switch the image and play the trail's animation. The buffer gets its size in
 * SetScreenPosition, so a Show before the first position has no entries to fill.
 */
#include "game/battle/touch_marker_view.h"

#include "platform/core/screen.h"
#include "platform/core/transform.h"

void TouchMarkerView::Awake() {
    if (Image) Image->setEnabled(false);
    scaler_ = gameObject().GetComponentInParent<platform::CanvasScaler>(true);
}

void TouchMarkerView::RefreshReferenceSize() {
    if (scaler_) ReferenceSize = scaler_->referenceResolution;
}

platform::Ref<platform::Animator> TouchMarkerView::TrailAnimator() const {
    return Trail ? Trail->GetComponent<platform::Animator>() : platform::Ref<platform::Animator>();
}

void TouchMarkerView::SetScreenPosition(float x, float y) {
    const int length = HistoryLength < 1 ? 1 : HistoryLength;
    if (static_cast<int>(history_.size()) != length) {
        history_.assign(static_cast<std::size_t>(length), platform::Vector2{});
        historyIndex_ = 0;
    }
    RefreshReferenceSize();
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    const float scale = width > 0 ? ReferenceSize.x / static_cast<float>(width) : 1.0f;
    // The origin moves to the screen centre and y turns upwards. On a 1280 x 720 screen with a
    // reference width of 1920 the scale is 1.5, so the top-left corner becomes (-960, 540).
    const float cx = (x - static_cast<float>(width / 2)) * scale;
    const float cy = (static_cast<float>(height / 2) - y) * scale;
    history_[static_cast<std::size_t>(historyIndex_)] = {cx, cy};
    historyIndex_ = (historyIndex_ + 1) % length;
    if (Trail) {
        // After the advance the index points at the oldest entry, HistoryLength - 1 updates back;
        // with length 1 that is the entry just written and the trail offset is zero.
        const platform::Vector2& oldest = history_[static_cast<std::size_t>(historyIndex_)];
        Trail->transform().setLocalPosition({oldest.x - cx, oldest.y - cy, 0.0f});
    }
    platform::Transform& marker = gameObject().transform();
    marker.setLocalPosition({cx, cy, 0.0f});
    if (scaler_) {
        const float s = ReferenceSize.x / kBaseWidth;
        marker.setLocalScale({s, s, marker.localScale().z});
    }
}

void TouchMarkerView::Show() {
    if (Image) Image->setEnabled(true);
    if (const platform::Ref<platform::Animator> animator = TrailAnimator()) animator->Play(kShowState);
    const platform::Vector3& position = gameObject().transform().localPosition();
    // Filling the history with the present position keeps the trail from stretching back to where
    // the marker was last shown.
    for (platform::Vector2& entry : history_) entry = {position.x, position.y};
    if (Trail) Trail->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
}

void TouchMarkerView::Hide() {
    if (Image) Image->setEnabled(false);
    if (const platform::Ref<platform::Animator> animator = TrailAnimator()) animator->Play(kHideState);
}
