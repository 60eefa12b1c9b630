#pragma once
// The fixed texts, object names and types of the small view components and the online-match views.

namespace ViewPartTexts {

// Loading progress.
inline constexpr const char* kNoFillBar = "LoadingProgressView: no fill bar to show progress on";
inline constexpr const char* kResetPercent = "0%";
inline constexpr const char* kPercentFormat = "{0}%";

// Small view and effect components.
inline constexpr const char* kStatePanelSetup = "StatePanelView: set up for {0}";
inline constexpr const char* kStatePanelChanged = "StatePanelView: state changed to {0}";
inline constexpr const char* kStatePanelLogged = "StatePanelView: state {0} (no element group)";
inline constexpr const char* kLoggingStateEnter = "LoggingState: enter";
inline constexpr const char* kLoggingStateExit = "LoggingState: exit";
inline constexpr const char* kLogMarker = "LogMarkerComponent: marker reached";

// The shader property debug tool: the key that applies it (engine key code 115), the objects whose
// children it adjusts, and the shader property it sets.
inline constexpr const char* kShaderToolKey = "s";
inline constexpr const char* kShaderToolObjects[] = {"Stage", "Fighter1", "Fighter2"};
inline constexpr const char* kShaderToolShader = "Custom/RimLight";
inline constexpr const char* kShaderToolProperty = "_RimPower";
inline constexpr const char* kShaderToolApplying = "ShaderPropertyDebugTool: applying";
inline constexpr const char* kShaderToolMatched = "ShaderPropertyDebugTool: shader matched";
inline constexpr const char* kShaderToolSetting = "ShaderPropertyDebugTool: setting the property";
inline constexpr const char* kShaderToolNoProperty = "ShaderPropertyDebugTool: the shader lacks the property";
inline constexpr const char* kShaderToolNoRenderer = ": no renderer";

// Online-match waiting.
inline constexpr const char* kWaitBaseText = "Waiting for an opponent";
inline constexpr const char* kWaitBeforeBattleText = "Getting ready";
inline constexpr const char* kWaitSuffixes[] = {".", "..", "..."};
inline constexpr const char* kConnectionLostDialog = "ConnectionLostDialog";

// Deck selection.
inline constexpr const char* kPresetDeckTitle = "Preset deck";

}  // namespace ViewPartTexts
