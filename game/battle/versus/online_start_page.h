#pragma once
// Page 0 of the online match screen: a notice (the one a failed search left, or the default) and the
// button that starts the search.
#include <string>

#include "game/battle/versus/online_match_page.h"
#include "platform/core/type_registry.h"

class OnlineStartPage : public OnlineMatchPage {
public:
    // Read once when the page is initialised, then cleared.
    static const std::string& get_PendingNotice() { return pendingNotice(); }
    static void set_PendingNotice(std::string notice) { pendingNotice() = std::move(notice); }

    void Init(OnlineMatchScreen* screen) override;
    void OnEnter(int kind) override;
    // The button: the lobby again.
    void Retry();
    const std::string& get_Notice() const { return notice_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    static std::string& pendingNotice();
    std::string notice_;
};
