/*
 * Builds the notice, title and button once in Init and pushes them to the shared widgets on each
 * entry.
 */
#include "game/battle/versus/online_start_page.h"

#include "game/battle/versus/online_match_names.h"

// One notice for all instances, so another page can leave it without holding a start page.
std::string& OnlineStartPage::pendingNotice() {
    static std::string notice;
    return notice;
}

void OnlineStartPage::Init(OnlineMatchScreen* screen) {
    OnlineMatchPage::Init(screen);
    notice_ = pendingNotice().empty() ? std::string(OnlineMatchNames::kStartNotice) : pendingNotice();
    SetMessage(OnlineMatchNames::kStartTitle, "", -1);
    SetStatusText(notice_);
    SetButton(
        OnlineMatchNames::kStartButton, [this] { Retry(); }, true);
    // Cleared after the copy into notice_; the next Init uses kStartNotice unless a new notice was
    // set.
    pendingNotice().clear();
}

void OnlineStartPage::OnEnter(int kind) {
    (void)kind;
    // Pushed on every entry, or the widgets would keep the previous page's texts.
    Apply();
}

void OnlineStartPage::Retry() {
    if (screen_) screen_->StartLobby();
}

void OnlineStartPage::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlineStartPage>()) return;
    registry.add<OnlineStartPage>("OnlineStartPage").base<OnlineMatchPage>();
}
