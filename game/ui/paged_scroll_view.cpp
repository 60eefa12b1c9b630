/*
 * Keeps one normalized scroll position for each page and moves between them, at once or with a
 * tween. Rebuild has to run before the rest, since it sets the axis, the positions and the
 * indicators they read. Drags, steps and the automatic advance share currentPage_ and the game
 * object's tweens, so each cancels the running tween before it takes over. When a tween completes,
 * UpdateIndicators sets the toggles and raises PageChanged.
 */
#include "game/ui/paged_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

void PagedScrollView::Awake() {
    ScrollRect::Awake();
    Rebuild(0);
}

void PagedScrollView::OnEnable() {
    ScrollRect::OnEnable();
    JumpToPage(0);
}

void PagedScrollView::Rebuild(int pageCount) {
    // The axis is fixed here, so a later change of horizontal takes effect only at the next
    // Rebuild.
    horizontalPages_ = horizontal;
    positions_.clear();
    if (pageCount == 0 && content) pageCount = content->childCount();
    pageCount_ = pageCount;
    // Positions spread evenly from 0 to 1: four pages give 0, 1/3, 2/3 and 1. A single page is
    // handled apart because pageCount_ - 1 would make the divisor zero.
    if (pageCount_ > 1) {
        for (int i = 0; i < pageCount_; ++i)
            positions_.push_back(static_cast<float>(i) / static_cast<float>(pageCount_ - 1));
    } else if (pageCount_ == 1) {
        positions_.push_back(0.0f);
    }
    if (IndicatorParent) {
        // Goes from the last child down, so removing one cannot shift the index of those still to
        // visit.
        for (int i = IndicatorParent->childCount() - 1; i >= 0; --i) {
            platform::Object::Destroy(IndicatorParent->GetChild(i).gameObject());
        }
    }
    indicators_.clear();
    if (IndicatorPrefab && IndicatorParent) {
        for (int i = 0; i < pageCount_; ++i) {
            const platform::Ref<platform::Toggle> indicator = platform::Object::Instantiate(IndicatorPrefab);
            indicator->transform().SetParent(IndicatorParent.get(), false);
            indicators_.push_back(indicator);
        }
    }
    JumpToPage(0);
}

float PagedScrollView::Position() const {
    return horizontalPages_ ? horizontalNormalizedPosition() : verticalNormalizedPosition();
}

void PagedScrollView::SetPosition(const float position) {
    if (horizontalPages_) {
        setHorizontalNormalizedPosition(position);
    } else {
        setVerticalNormalizedPosition(position);
    }
}

void PagedScrollView::JumpToPage(const int page) {
    if (page < 0 || page >= pageCount_ || !Snapping) return;
    // A tween left running would overwrite the position set below on its next update.
    platform::Tween::Cancel(gameObject());
    currentPage_ = page;
    SetPosition(positions_[static_cast<std::size_t>(page)]);
}

void PagedScrollView::SnapToPage(const int page) {
    if (page < 0 || page >= pageCount_ || !Snapping) return;
    platform::Tween::Cancel(gameObject());
    currentPage_ = page;
    TweenTo(page);
}

void PagedScrollView::TweenTo(const int page) {
    // The step methods pass page 0 even when there are no pages; this guard keeps that from
    // indexing an empty vector.
    if (page < 0 || page >= static_cast<int>(positions_.size())) return;
    const platform::Ref<PagedScrollView> self(this);
    platform::Tween::Value(gameObject(), Position(), positions_[static_cast<std::size_t>(page)], SnapTime)
        .setEase(SnapEase)
        .setOnUpdate([self](const float position) {
            if (self) self->SetPosition(position);
        })
        .setOnComplete([self] {
            if (self) self->UpdateIndicators();
        });
}

void PagedScrollView::StepForward() {
    platform::Tween::Cancel(gameObject());
    // Stops at the last page instead of wrapping. The inner max keeps the upper bound at 0 when
    // there are no pages, since std::clamp needs its bounds in order.
    currentPage_ = std::clamp(currentPage_ + 1, 0, std::max(pageCount_ - 1, 0));
    TweenTo(currentPage_);
}

void PagedScrollView::StepBack() {
    platform::Tween::Cancel(gameObject());
    currentPage_ = std::max(currentPage_ - 1, 0);
    TweenTo(currentPage_);
}

int PagedScrollView::NearestPage() const {
    if (positions_.empty() || pageCount_ <= 0) return 0;
    const float at = Position();
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(positions_.size()); ++i) {
        // With three pages at 0, 0.5 and 1, a position of 0.3 is 0.3, 0.2 and 0.7 away, so page 1
        // wins.
        if (std::fabs(positions_[static_cast<std::size_t>(i)] - at) <
            std::fabs(positions_[static_cast<std::size_t>(nearest)] - at)) {
            nearest = i;
        }
    }
    return nearest;
}

void PagedScrollView::UpdateIndicators() {
    if (!positions_.empty() && !indicators_.empty()) {
        for (std::size_t i = 0; i < indicators_.size(); ++i) {
            if (indicators_[i]) indicators_[i]->setIsOn(static_cast<int>(i) == currentPage_);
        }
    }
    if (PageChanged) PageChanged(currentPage_);
}

void PagedScrollView::OnBeginDrag(platform::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    platform::Tween::Cancel(gameObject());
    draggingPages_ = true;
}

void PagedScrollView::OnDrag(platform::PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    currentPage_ = NearestPage();
    // Raises PageChanged on each drag event, even when the nearest page has not changed.
    UpdateIndicators();
}

void PagedScrollView::OnEndDrag(platform::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    platform::Tween::Cancel(gameObject());
    currentPage_ = NearestPage();
    TweenTo(currentPage_);
    draggingPages_ = false;
    // With the default values the next automatic advance waits 3.5 + 6 = 9.5 seconds.
    advanceTimer_ = AdvanceInterval + ResumeDelay;
}

void PagedScrollView::Update() {
    if (draggingPages_ || !AutoAdvance) return;
    if (advanceTimer_ < 0.0f) {
        currentPage_ = currentPage_ >= pageCount_ - 1 ? 0 : currentPage_ + 1;
        advanceTimer_ = AdvanceInterval;
        SnapToPage(currentPage_);
    }
    advanceTimer_ -= platform::Time::unscaledDeltaTime();
}
