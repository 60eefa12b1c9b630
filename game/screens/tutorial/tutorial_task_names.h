#pragma once
#include "game/backend/services/server_key_value_store.h"

// The fixed texts of the tutorial's battle and battle-control tasks: error lines, the default dialog
// and item names, the skip cue and the granted ticket's text; the game's tutorial trees and flags.
namespace TutorialTaskNames {

inline constexpr const char* kNoMatch = "{0}: no match with a first player is running";
inline constexpr const char* kNoFirstEntry = "{0}: the match lost its first player";
inline constexpr const char* kUnknownKind = "{0}: no action kind {1}";
inline constexpr const char* kFlagOutside = "{0}: status flag {1} is outside the engine's {2} flags";
inline constexpr const char* kNoCutscene = "PlayCutsceneAction: no cutscene at '{0}'";
inline constexpr const char* kNoSequence = "PlayCutsceneAction: the cutscene '{0}' holds no sequence";
inline constexpr const char* kCutsceneFinished = "PlayCutsceneAction: the cutscene '{0}' finished";
inline constexpr const char* kOverlayDialog = "CutsceneOverlayDialog";
inline constexpr const char* kSkipCue = "se_tutorial_skip";
inline constexpr const char* kNoFighters = "GrantFighterTicketAction: the player owns no fighter";
inline constexpr const char* kNoTicket = "GrantFighterTicketAction: the catalog has no ticket of fighter {0}";
inline constexpr const char* kBadTicketId =
    "GrantFighterTicketAction: the ticket {0} has the metadata id '{1}', no number";
// The granted record's item class: the catalog's class of fighter tickets.
inline constexpr const char* kTicketText = "FighterTicket";
inline constexpr const char* kSummaryFailed =
    "GrantFighterTicketAction: the ticket's summary is incomplete: {0}";
inline constexpr const char* kFighterItemName = "UnitDetailView";
inline constexpr const char* kNoControllers = "PlayerSwitchAction: the match has no player controllers";
inline constexpr const char* kNoControllersToWatch = "PlayerSwitchAction: no player controllers to watch";

// The game's two tutorials: the home walk-through on a player's first visit home, and the first
// battle's tree in the scripted tutorial fight. Each runs until its blackboard flag is set.
inline constexpr const char* kHomeTutorialTree = "Tutorial/HomeTutorial";
inline constexpr const char* kHomeTutorialFlag = ServerKeyValueStore::kHomeTutorialFlag;
inline constexpr const char* kHomeTutorialPanel = "Home";
inline constexpr const char* kFirstBattleTree = "Tutorial/FirstBattle";
inline constexpr const char* kFirstBattleFlag = ServerKeyValueStore::kFirstBattleFlag;

}  // namespace TutorialTaskNames
