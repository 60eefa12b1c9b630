#pragma once
// A scroll view over a row (or column) of equal pages: a drag snaps to the nearest page when it ends,
// the view advances a page on its own every AdvanceInterval seconds (pausing ResumeDelay more after a
// drag, wrapping from the last page to the first), and a row of indicator toggles follows the page.
#include <functional>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"

class PagedScrollView : public platform::ScrollRect {
public:
    platform::Ref<platform::Transform> IndicatorParent;
    platform::Ref<platform::Toggle> IndicatorPrefab;
    float SnapTime = 0.3f;
    int SnapEase = 2;
    bool AutoAdvance = true;
    float AdvanceInterval = 3.5f;
    float ResumeDelay = 6.0f;
    std::function<void(int page)> PageChanged;
    // Off: page requests are ignored.
    bool Snapping = true;

    // 0 counts the content's children.
    void Rebuild(int pageCount);
    void JumpToPage(int page);
    void SnapToPage(int page);
    void StepForward();
    void StepBack();
    void UpdateIndicators();
    // The page whose position is nearest the present one (the lower on a tie); 0 without pages.
    int NearestPage() const;

    int get_PageCount() const { return pageCount_; }
    int get_CurrentPage() const { return currentPage_; }
    const std::vector<float>& get_Positions() const { return positions_; }
    const std::vector<platform::Ref<platform::Toggle>>& get_Indicators() const { return indicators_; }
    float get_AdvanceTimer() const { return advanceTimer_; }

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float Position() const;
    void SetPosition(float position);
    void TweenTo(int page);

    int pageCount_ = 1;
    std::vector<float> positions_;
    bool horizontalPages_ = true;
    float advanceTimer_ = 0.0f;
    int currentPage_ = 0;
    bool draggingPages_ = false;
    std::vector<platform::Ref<platform::Toggle>> indicators_;
};
