#pragma once

// Options held across scenes: a ready flag the loaders raise, the current and previous selection, and
// three values kept in the player preferences. The master data store makes it at start-up and the typed
// object registry hands it out.

#include "game/data/tracked_object.h"
#include "game/framework/observable_value.h"
#include "game/framework/prefs_value.h"

class PlayerOptions : public TrackedObject {
public:
    static constexpr const char* kSavedKey = "PlayerOptions.Saved";
    static constexpr const char* kFirstFlagKey = "PlayerOptions.FlagA";
    static constexpr const char* kSecondFlagKey = "PlayerOptions.FlagB";

    PlayerOptions();

    ObservableValue<int>& get_Ready() { return Ready; }
    ObservableValue<int>& get_Current() { return Current; }
    int GetCurrent() const { return Current.get_Value(); }
    // The old current value becomes the previous one; the listeners of Current are told.
    void SetCurrent(int value);
    int get_Previous() const { return Previous; }
    void set_Previous(int previous) { Previous = previous; }
    // The previous value once there is one, else the persisted one.
    int GetRestoreValue() const { return Previous != -1 ? Previous : Saved.get_Value(); }
    int GetSaved() const { return Saved.get_Value(); }
    void SetSaved(int value) { Saved.set_Value(value); }
    PrefsValue<bool>& get_FirstFlag() { return FirstFlag; }
    PrefsValue<bool>& get_SecondFlag() { return SecondFlag; }

    ObservableValue<int> Ready;
    ObservableValue<int> Current;
    int Previous = -1;
    PrefsValue<int> Saved;
    PrefsValue<bool> FirstFlag;
    PrefsValue<bool> SecondFlag;
};
