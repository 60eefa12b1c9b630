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
