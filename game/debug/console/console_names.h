#pragma once

// Fixed texts and settings of the in-game console.

#include <cstddef>

namespace ConsoleNames {

inline constexpr const char* kLogMessageAddedEvent = "Console.LogMessageAdded";
inline constexpr const char* kWindowTitle = "Console";
inline constexpr const char* kClearLabel = "Clear";
inline constexpr const char* kClearTooltip = "Clear the contents of the console.";
inline constexpr const char* kCollapseLabel = "Collapse";
inline constexpr const char* kCollapseTooltip = "Hide repeated messages.";
inline constexpr const char* kTickStartLine = "ConsoleTickTest: started";
inline constexpr const char* kTickLineFormat = "ConsoleTickTest: tick {0}";

inline constexpr int kWindowId = 123456;
// The back-quote key.
inline constexpr int kToggleKeyCode = 96;
inline constexpr const char* kToggleKeyName = "BackQuote";
inline constexpr float kWindowMargin = 20.0f;
inline constexpr float kDragStripHeight = 20.0f;
inline constexpr float kDragStripWidth = 10000.0f;
inline constexpr float kTickSeconds = 0.5f;
// The oldest entries go first past this many.
inline constexpr std::size_t kDefaultMaxEntries = 5000;

}  // namespace ConsoleNames
