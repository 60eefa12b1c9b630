#pragma once

// Fixed texts of the developer tools: captions, dialog and function names, log lines.

namespace DevToolNames {

// The developer panel's buttons (the immediate-mode GUI presses them by caption).
inline constexpr const char* kReload = "Reload";
inline constexpr const char* kFlush = "Flush";
inline constexpr const char* kRestart = "Restart";
inline constexpr const char* kCleanCacheAndRestart = "Clean cache and restart";
inline constexpr const char* kOpenFirstDialog = "Story progress";
inline constexpr const char* kOpenSecondDialog = "Data tools";
inline constexpr const char* kPlainCall = "Plain call";
// The story progress editor's dialog (UI/StoryProgressEditor) and the data tools' dialog, the blackboard
// flag editor beside the fighter grant tool (UI/DeveloperDataTools).
inline constexpr const char* kFirstDialog = "StoryProgressEditor";
inline constexpr const char* kUnusedText = "DeveloperPanel";
inline constexpr const char* kSecondDialog = "DeveloperDataTools";
inline constexpr float kPanelX = 20.0f;
inline constexpr float kPanelY = 120.0f;
inline constexpr float kPanelWidth = 320.0f;
inline constexpr float kPanelHeight = 400.0f;

// What a tool's handler logs when it does nothing outside a development build.
inline constexpr const char* kNotDevelopmentBuild = "{0}: development builds only; nothing done";
inline constexpr const char* kRestartLog = "DeveloperPanel: restarting from the boot scene";
inline constexpr const char* kCacheNotReady = "DeveloperPanel: the download cache is not ready";

// The blackboard flag editor.
inline constexpr const char* kFlagEditor = "BlackboardFlagEditor";

// The fighter grant tool: the option text (key, id, rarity) and the log lines.
inline constexpr const char* kGrantTool = "FighterGrantTool";
inline constexpr const char* kFighterOptionFormat = "{0} ({1}) r{2}";
inline constexpr const char* kNoFighterSelected = "FighterGrantTool: no fighter for the selected option";
inline constexpr const char* kGrantSentFormat = "FighterGrantTool: {0} granted";

}  // namespace DevToolNames

// The entry scene: preference keys, the marker key and its prefab, the buttons and their log lines.
namespace EntrySceneNames {
inline constexpr const char* kSwitchKey = "EntryScene.Switch";
inline constexpr const char* kMarkerKey = "EntryScene.Marker";
inline constexpr const char* kMarkerPrefab = "Prefabs/EntryMarker";
inline constexpr const char* kLoadingLog = "EntryScene: loading ";
inline constexpr const char* kSaveStoreFailed = "EntryScene: the save store did not open: {0}";
inline constexpr float kLogoScale = 1.1f;
inline constexpr float kLogoSeconds = 1.0f;
// The scene buttons (the immediate-mode GUI presses them by caption).
inline constexpr const char* kLoadDebug = "Debug scene";
inline constexpr const char* kLoadMenu = "Menu scene";
inline constexpr const char* kLoadMenuWithFlags = "Menu scene, all flags";
inline constexpr float kButtonsX = 20.0f;
inline constexpr float kButtonsY = 20.0f;
inline constexpr float kButtonsWidth = 300.0f;
inline constexpr float kButtonsHeight = 200.0f;
}  // namespace EntrySceneNames
