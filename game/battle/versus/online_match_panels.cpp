/*
 * Builds the online screen's pages from prefabs and keeps one of them showing. Initialize must run
 * first: it hands the shared widgets to the screen and creates the pages that ShowPage then
 * switches between by number. Fade blends the whole group in or out, and a finished fade-out ends
 * in FadedOut, which hides the view.
 */
#include "game/battle/versus/online_match_panels.h"

#include <cstddef>

#include "game/battle/game_manager.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/ui/dialog_base.h"
#include "game/ui/global_overlay.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

void OnlineMatchPanels::Initialize(OnlineMatchScreen& screen) {
    screen_ = &screen;
    OnlineMatchScreen::Panels& panels = screen.get_Panels();
    // Only widgets set here replace the screen's own.
    if (MessageBox) panels.MessageBox = MessageBox;
    if (ActionButton) panels.ActionButton = ActionButton;
    if (StatusText) panels.Message = StatusText;
    pages_.clear();
    for (std::size_t i = 0; i < PagePrefabs.size(); ++i) {
        platform::Transform* const parent =
            i < PageParents.size() && PageParents[i] ? PageParents[i].get() : &transform();
        platform::Ref<OnlineMatchPage> page;
        if (PagePrefabs[i]) page = platform::Object::Instantiate(PagePrefabs[i], parent, false);
        if (page && page->gameObject().activeSelf()) page->gameObject().SetActive(false);
        // An empty prefab still adds an empty entry, so that the index stays equal to the page
        // number.
        pages_.push_back(page);
    }
    // A second loop, so that every page exists before the first Init runs.
    for (const platform::Ref<OnlineMatchPage>& page : pages_)
        if (page) page->Init(&screen);
}

platform::Ref<OnlineMatchPage> OnlineMatchPanels::get_Page(int n) const {
    // Any number outside the list gives an empty reference, which ShowPage relies on when it looks
    // up the current page.
    if (n < 0 || static_cast<std::size_t>(n) >= pages_.size()) return {};
    return pages_[static_cast<std::size_t>(n)];
}

void OnlineMatchPanels::ShowPage(int n, int kind) {
    if (ViewStackManager* const views = screen_ ? screen_->get_Views() : nullptr) {
        if (DialogBase* const dialog = views->FindDialog(SystemDialog::kPrefabName)) dialog->Close();
    }
    // The old page hides before the number changes and before the new page opens the shared
    // widgets; the other way round, Hide would close what the new page had just opened. Showing
    // the same page again runs Hide, OnEnter and Show once more.
    if (const platform::Ref<OnlineMatchPage> current = get_Page(currentPage_)) current->Hide();
    currentPage_ = n;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const platform::Ref<OnlineMatchPage>& page = pages_[i];
        if (!page) continue;
        const bool shown = static_cast<int>(i) == n;
        if (page->gameObject().activeSelf() != shown) page->gameObject().SetActive(shown);
        if (shown) {
            page->OnEnter(kind);
            page->Show();
        }
    }
}

void OnlineMatchPanels::Fade(bool show) {
    // With no group to blend, a fade-out finishes at once and a fade-in does nothing.
    if (!Group) {
        if (!show) FadedOut();
        return;
    }
    Group->alpha = show ? 0.0f : 1.0f;
    const platform::Ref<platform::CanvasGroup> group = Group;
    // Stops a fade still running on the group, which would otherwise write alpha against the new
    // one.
    platform::Tween::Cancel(*Group);
    platform::Tween::Value(*Group, show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, show ? FadeInTime : FadeOutTime)
        .setEase(FadeEase)
        .setOnUpdate([group](float alpha) {
            if (group) group->alpha = alpha;
        })
        .setOnComplete([self = platform::Ref<OnlineMatchPanels>(this), show] {
            if (!show && self) self->FadedOut();
        });
}

void OnlineMatchPanels::FadedOut() {
    const bool preset =
        screen_ && screen_->get_MatchState() && screen_->get_MatchState()->get_UsesPresetData();
    if (preset) {
        if (platform::Transform* const parent = transform().parent()) parent->gameObject().SetActive(false);
    } else {
        if (const platform::Ref<GlobalOverlay> overlay = platform::Object::FindObjectOfType<GlobalOverlay>())
            overlay->SetPanelVisible(false);
        if (ViewStackManager* const views =
                screen_ ? screen_->get_Views() : ViewStackManager::Instance().get())
            views->Hide(GameManager::kOnlineConnectedPanel);
    }
    // Back to opaque once the view is hidden; left at 0, it would be invisible when shown again
    // without a fade.
    if (Group) Group->alpha = 1.0f;
    if (onFadeComplete_) onFadeComplete_();
}
