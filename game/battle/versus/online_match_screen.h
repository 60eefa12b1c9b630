#pragma once
// The online-match screen as its popups use it: its panels, the match's profile state, the unit the
// player takes into the match and the deck chosen for it, and the step back to the menus.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/versus/popup_action_button.h"
#include "game/battle/versus/popup_message_box.h"
#include "game/data/card_deck.h"
#include "game/data/owned_unit_model.h"
#include "game/data/profile_state.h"
#include "game/framework/base_behaviour.h"
#include "game/ui/match_message_panel.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"

class BattlePlayerControllers;
class OnlineMatchPanels;
class ViewStackManager;

class OnlineMatchScreen : public BaseBehaviour {
public:
    // The widgets the pages share: the message box, the action button and the status text (the
    // message panel).
    struct Panels {
        platform::Ref<MatchMessagePanel> Message;
        platform::Ref<PopupMessageBox> MessageBox;
        platform::Ref<PopupActionButton> ActionButton;
    };

    // The view the battle is watched through: shown (alpha 1) once the battle view is handed over,
    // then told so.
    struct BattleViewParts {
        platform::Ref<platform::GameObject> Object;
        platform::Ref<platform::CanvasGroup> Group;
        std::function<void()> OnShown;
    };

    Panels MatchPanels;
    BattleViewParts BattleView;
    std::shared_ptr<ProfileState> MatchState;
    std::shared_ptr<OwnedUnitModel> Unit;
    std::shared_ptr<CardDeck> ChosenDeck;
    // The match the online battle start builds: the opponent's fighter and the controllers.
    std::shared_ptr<OwnedUnitModel> Opponent;
    std::shared_ptr<BattlePlayerControllers> Controllers;
    // Set by the battle's ready callback.
    bool BattleStarted = false;
    // Read and cleared by the online battle start: set, it builds nothing.
    bool CancelStart = false;
    // Set while a versus match is being looked for; the versus client clears it when it closes.
    bool Matching = false;
    // The page shown when the screen is shown; the post-battle choice sets it.
    int PageOnEnter = 0;
    // An invitation confirm is open or was accepted.
    bool InvitationPending = false;
    // Set when a battle started from this screen, so that the menus come back to it.
    bool ReturnToScreen = false;
    // What the screen does while a battle scene waits on it (scene state 2); the flow sets it.
    std::function<void()> OnBattleStep;
    void RefreshStep() {
        if (OnBattleStep) OnBattleStep();
    }
    // The screen's refresh, and its show hook (run when a scene brings the screen up).
    std::function<void()> OnRefresh;
    void Refresh() {
        if (OnRefresh) OnRefresh();
    }
    virtual void Show() {}

    // The peer's last invitation text, as it came.
    std::string PeerInvitation;
    // Set by the post-battle dialog's third button; the battle result screen reads and clears it.
    bool RematchFallback = false;

    // Opens a dialog by name through the view stack, made active once it is there.
    static void OpenDialog(const char* name);
    // The page set on the screen's object, or null.
    OnlineMatchPanels* get_PageSet() const;
    // The lobby: starts the client with this screen's handlers and, with a session, advertises the
    // player and shows the searching wait.
    void StartLobby();
    void RestartLobby();
    // Connects to a found peer.
    void SelectPeer(int32_t index);
    // The text handler: a peer's invitation while the peer list or the waiting page shows.
    void OnInvitationText(const std::string& text);
    void OnInvitationAnswer(bool yes);
    // What the confirm says of an invitation: the fixed prefix and the peer's text, cut and clean.
    static std::string InvitationMessage(const std::string& text);
    // The status handler of the lobby and of the online battle: a failed connection (status 1) while
    // the waiting page shows, and a lost link (status 99).
    void OnLinkStatus(int32_t status);
    // The notify handler: the online battle has ended.
    void OnBattleFinished();
    // Stops listening to the link and tells the player the peer is gone.
    void ShowLinkLost();
    bool get_LinkLost() const { return linkLost_; }
    // Both players have chosen: the battle bridge's latches cleared, the waiting dialog opened in its
    // before-battle mode, and the match start routine started.
    void StartMatch();
    // The battle begins: the page set fades out.
    void HideForBattle();
    // The back action: nothing on the versus page, the start page from the others, and from the
    // start page the versus menu.
    void GoBack();

    // The last screen that woke and is not destroyed, shown or hidden: the view stack hides the
    // screen by deactivating it while the battle runs, and the link still reports to it then.
    static platform::Ref<OnlineMatchScreen> get_Instance();
    // The view stack, reached through its singleton (which the boot never places in a scene).
    ViewStackManager* get_Views();
    Panels& get_Panels() { return MatchPanels; }
    const std::shared_ptr<ProfileState>& get_MatchState() const { return MatchState; }

protected:
    void Awake() override;
    void OnActivated() override;
    void OnDestroy() override;

private:
    bool linkLost_ = false;
    platform::Ref<ViewStackManager> views_;
};
