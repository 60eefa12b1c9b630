#pragma once

// The online-match screen's profile: the player's own name and id, or fixed preset data when the screen
// runs in its preset mode.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/owned_unit_model.h"
#include "game/data/tracked_object.h"

class ProfileState : public TrackedObject {
public:
    static constexpr const char* kPresetNameKey = "ProfileState.PresetName";
    static constexpr const char* kPresetIdKey = "ProfileState.PresetId";

    struct PresetFighter {
        std::int32_t fighterId = 0;
        std::int32_t variant = 0;
        std::int32_t level = 0;
        std::int32_t fighterClass = 0;
    };
    struct PresetRecord {
        std::vector<PresetFighter> fighters;
    };

    // The preset name from the preferences, or the player's profile name; empty when neither is known.
    std::string GetName() const;
    // The preset id from the preferences, or (as the name) the player's profile name.
    std::string GetId() const;

    bool get_HasEntered() const { return HasEntered; }
    void set_HasEntered(bool entered) { HasEntered = entered; }
    bool get_UsesPresetData() const { return UsesPresetData; }
    void set_UsesPresetData(bool uses) { UsesPresetData = uses; }

    std::vector<PresetRecord> PresetRecords;
    // The fighters the player may take into an online match: the owned ones, or the preset ones.
    std::vector<std::shared_ptr<OwnedUnitModel>> Fighters;
    std::int32_t Unused = 0;
    bool HasEntered = false;
    bool UsesPresetData = false;

private:
    std::string ProfileName() const;
};
