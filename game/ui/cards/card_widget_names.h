#pragma once

// Fixed texts of the deck widgets: the active-deck hub event and the empty deck item's placeholder.

namespace CardWidgetNames {

// Hub event (no arguments): a change of a fighter's active deck was accepted.
inline constexpr const char* kActiveDeckEvent = "Deck.ActiveChanged";
inline constexpr const char* kEmptyDeckPlaceholder = "New deck";

}  // namespace CardWidgetNames
