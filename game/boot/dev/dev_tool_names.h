#pragma once

// Fixed texts of the developer tools: captions, dialog and function names, log lines.

namespace DevToolNames {

// The developer panel's buttons (the immediate-mode GUI presses them by caption).
inline constexpr const char* kReload = "Reload";
inline constexpr const char* kFlush = "Flush";
inline constexpr const char* kRestart = "Restart";
inline constexpr const char* kCleanCacheAndRestart = "Clean cache and restart";
inline constexpr const char* kOpenFirstDialog = "Open credits";
inline constexpr const char* kOpenSecondDialog = "Open notice";
inline constexpr const char* kPlainCall = "Plain call";
inline constexpr const char* kFirstDialog = "CreditsDialog";
inline constexpr const char* kUnusedText = "DeveloperPanel";
inline constexpr const char* kSecondDialog = "NoticeDialog";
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
