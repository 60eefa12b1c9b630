#pragma once
// A page that shows who invites: the invitation prefix and the peer's text, shown as plain text and
// cut to what a dialog holds; its button goes on connecting to that peer.
#include "game/battle/versus/online_match_page.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"

class OnlineInvitationPage : public OnlineMatchPage {
public:
    platform::Ref<platform::Text> InvitationText;

    void Init(OnlineMatchScreen* screen) override;
    void OnEnter(int kind) override;

    static void RegisterType(platform::TypeRegistry& registry);
};
