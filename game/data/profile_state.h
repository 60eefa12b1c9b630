#pragma once
// The player's profile as the online match reads it.
class ProfileState {
public:
    bool get_UsesPresetData() const { return usesPresetData_; }
    void set_UsesPresetData(bool uses) { usesPresetData_ = uses; }

private:
    bool usesPresetData_ = false;
};
