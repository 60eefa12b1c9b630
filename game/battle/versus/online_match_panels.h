#pragma once
// The online match screen's page set: the numbered pages, built once when the screen starts and shown
// one at a time, and a fade of the whole set (the fade-out hides the online match view).
#include <functional>
#include <vector>

#include "game/battle/versus/online_match_page.h"
#include "game/battle/versus/popup_action_button.h"
#include "game/battle/versus/popup_message_box.h"
#include "game/ui/match_message_panel.h"
#include "game/ui/tracked_view.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"

class OnlineMatchScreen;

class OnlineMatchPanels : public TrackedView {
public:
    static constexpr int kNoPage = -1;

    // One prefab per page number, and the parent of each page instance.
    std::vector<platform::Ref<OnlineMatchPage>> PagePrefabs;
    std::vector<platform::Ref<platform::Transform>> PageParents;
    platform::Ref<platform::CanvasGroup> Group;
    // The widgets every page pushes its definitions into; when set, they become the screen's.
    platform::Ref<PopupMessageBox> MessageBox;
    platform::Ref<PopupActionButton> ActionButton;
    platform::Ref<MatchMessagePanel> StatusText;
    float FadeInTime = 0.3f;
    float FadeOutTime = 1.0f;
    int FadeEase = 18;

    // Hands its widgets to the screen, then instantiates every page prefab inactive under its parent
    // and initialises each in order.
    void Initialize(OnlineMatchScreen& screen);
    // Closes an open system message, hides the current page, and enters and shows page n; an n outside
    // the pages leaves every page inactive.
    void ShowPage(int n, int kind);
    void Fade(bool show);

    int get_CurrentPage() const { return currentPage_; }
    const std::vector<platform::Ref<OnlineMatchPage>>& get_Pages() const { return pages_; }
    platform::Ref<OnlineMatchPage> get_Page(int n) const;
    const std::function<void()>& get_OnFadeComplete() const { return onFadeComplete_; }
    void set_OnFadeComplete(std::function<void()> action) { onFadeComplete_ = std::move(action); }

private:
    void FadedOut();

    std::function<void()> onFadeComplete_;
    int currentPage_ = kNoPage;
    std::vector<platform::Ref<OnlineMatchPage>> pages_;
    OnlineMatchScreen* screen_ = nullptr;
};
