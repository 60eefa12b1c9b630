#pragma once
// The online match screen's own texts and the names it opens views and dialogs by.
namespace OnlineMatchNames {

// Dialogs of the view stack (the views are the game manager's online panels).
inline constexpr const char* kPostBattleDialog = "OnlinePostBattleDialog";
inline constexpr const char* kWaitingDialog = "OnlineWaitingDialog";
inline constexpr const char* kBackEvent = "ui_back";

// Who the local player is to the peers when the profile has no name or id.
inline constexpr const char* kDefaultName = "Player";
inline constexpr const char* kDefaultId = "0";

// The invitation confirm.
inline constexpr const char* kInvitationTitle = "Online Match";
inline constexpr const char* kInvitationPrefix = "Invitation from: ";
inline constexpr const char* kInvitationYes = "Accept";
inline constexpr const char* kInvitationNo = "Decline";

// The link messages.
inline constexpr const char* kLinkTitle = "Connection";
inline constexpr const char* kLinkFailedMessage = "Could not connect to the other player.";
inline constexpr const char* kLinkLostMessage = "The connection to the other player was lost.";
inline constexpr const char* kLinkButton = "OK";

}  // namespace OnlineMatchNames

namespace OnlineMatchNames {

// The start page.
inline constexpr const char* kStartTitle = "Online Match";
inline constexpr const char* kStartNotice = "Look for players nearby.";
inline constexpr const char* kStartButton = "Search";
inline constexpr const char* kNoPeerNotice = "No players were found nearby.";

// The waiting page: its status text cycles through four texts, one step every 11 frames.
inline constexpr const char* kWaitTitle = "Searching";
inline constexpr const char* kWaitTexts[4] = {"Searching", "Searching.", "Searching..", "Searching..."};
inline constexpr const char* kWaitButton = "Cancel";
inline constexpr const char* kPeerWait = "WaitForPeers";
inline constexpr const char* kConnectionWait = "WaitForConnection";
inline constexpr const char* kSearchTimeout = "SearchTimeout";
inline constexpr const char* kDirectStartWait = "WaitToStart";
inline constexpr float kSearchSeconds = 10.0f;
inline constexpr int kWaitStepFrames = 10;

}  // namespace OnlineMatchNames

namespace OnlineMatchNames {

inline constexpr const char* kCountdownRoutine = "PopupCountdown";
inline constexpr const char* kButtonOpenLog = "PopupActionButton: open";
inline constexpr const char* kButtonCloseLog = "PopupActionButton: close";

// The scene the waiting dialog waits for before the versus page shows.
inline constexpr const char* kMenuScene = "Menu";

// The menu view the online pages leave to.
inline constexpr const char* kMenuView = "VersusMenuPanel";

// The peer list page: one row per found player.
inline constexpr const char* kPeerListTitle = "Players Nearby";
inline constexpr const char* kPeerListMessage = "Choose a player to invite.";
inline constexpr const char* kPeerListButton = "Invite";
inline constexpr float kPeerRowHeight = 108.0f;

// The fighter page.
inline constexpr const char* kFighterTitle = "Choose Your Fighter";
inline constexpr const char* kFighterButton = "Decide";
inline constexpr int kFighterSeconds = 60;
inline constexpr const char* kFighterErrorLog = "OnlineFighterPage: the fighter could not be activated: ";

// The deck page.
inline constexpr const char* kDeckTitle = "Choose Your Deck";
inline constexpr const char* kDeckButton = "Fight";

// The versus page and its player cards.
inline constexpr float kPortraitFadeSeconds = 0.3f;
inline constexpr const char* kCardLabel = "Deck";
inline constexpr const char* kLevelPrefix = "Lv.";
// A fighter class's icon, by the class's number.
inline constexpr const char* kClassIconFormat = "FighterClasses/{0}_icon";

// The invitation page.
inline constexpr const char* kInvitationButton = "Accept";

// The post-battle dialog's two rematch choices: the page the screen shows when it comes back.
inline constexpr int kRematchSamePage = 6;
inline constexpr int kRematchNewChoicePage = 4;

}  // namespace OnlineMatchNames
