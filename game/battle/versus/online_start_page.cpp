#include "game/battle/versus/online_start_page.h"

#include "game/battle/versus/online_match_names.h"
#include "platform/core/behaviour.h"

std::string& OnlineStartPage::pendingNotice() {
    static std::string notice;
    return notice;
}

void OnlineStartPage::Init(OnlineMatchScreen* screen) {
    OnlineMatchPage::Init(screen);
    notice_ = pendingNotice().empty() ? std::string(OnlineMatchNames::kStartNotice) : pendingNotice();
    SetMessage(MatchMessageRequest{notice_});
    PrepareButton(
        OnlineMatchNames::kStartButton, [this] { Retry(); }, 1);
    pendingNotice().clear();
}

void OnlineStartPage::Retry() {
    if (screen_) screen_->StartLobby();
}

void OnlineStartPage::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlineStartPage>()) return;
    registry.add<OnlineStartPage>("OnlineStartPage").base<platform::Behaviour>();
}
