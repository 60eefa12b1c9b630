/*
 * Turns each button into a note on the match screen followed by a change of dialog. Both rematch
 * buttons share Rematch and differ just in the page number they store in PageOnEnter; Leave sets
 * RematchFallback instead and sends no request. Every path ends in OpenAndGo, which replaces this
 * dialog with the next one.
 */
#include "game/battle/versus/online_post_battle_dialog.h"

#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/ui/view_part_texts.h"
#include "platform/core/game_object.h"

namespace names = OnlineMatchNames;

void OnlinePostBattleDialog::Awake() {
    if (SameButton) SameButton->AddListener([this] { RematchSame(); });
    if (NewChoiceButton) NewChoiceButton->AddListener([this] { RematchNewChoice(); });
    if (LeaveButton) LeaveButton->AddListener([this] { Leave(); });
}

void OnlinePostBattleDialog::RematchSame() {
    Rematch(names::kRematchSamePage);
}

void OnlinePostBattleDialog::RematchNewChoice() {
    Rematch(names::kRematchNewChoicePage);
}

void OnlinePostBattleDialog::Rematch(int pageOnEnter) {
    // The page is noted before the request goes out. Without a screen the note is skipped, but the
    // request and the waiting dialog still follow.
    if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance())
        screen->PageOnEnter = pageOnEnter;
    NetworkMatchClient::SendRematch();
    OpenAndGo(names::kWaitingDialog);
}

void OnlinePostBattleDialog::Leave() {
    if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance())
        screen->RematchFallback = true;
    OpenAndGo(ViewPartTexts::kConnectionLostDialog);
}

void OnlinePostBattleDialog::OpenAndGo(const char* dialog) {
    // The next dialog is opened first, and destroying this object stays the last step, so nothing
    // afterwards relies on its members.
    OnlineMatchScreen::OpenDialog(dialog);
    platform::Object::Destroy(&gameObject());
}

void OnlinePostBattleDialog::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlinePostBattleDialog>()) return;
    registry.add<OnlinePostBattleDialog>("OnlinePostBattleDialog")
        .base<DialogBase>()
        .field("SameButton", &OnlinePostBattleDialog::SameButton)
        .field("NewChoiceButton", &OnlinePostBattleDialog::NewChoiceButton)
        .field("LeaveButton", &OnlinePostBattleDialog::LeaveButton);
}
