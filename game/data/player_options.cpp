/*
 * Sets the starting values and records the old selection whenever a new one is made.
 */
#include "game/data/player_options.h"

PlayerOptions::PlayerOptions()
    : Ready(0),
      Current(-1),
      Saved(kSavedKey, 0),
      FirstFlag(kFirstFlagKey, true),
      SecondFlag(kSecondFlagKey, true) {}

void PlayerOptions::SetCurrent(int value) {
    // Stored before the change, so listeners of Current already see the new Previous.
    Previous = Current.get_Value();
    Current.set_Value(value);
}
