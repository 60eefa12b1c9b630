#pragma once

// The online-match screen's profile: the player's own name and id, or fixed preset data when the screen
// runs in its preset mode.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/owned_unit_model.h"
#include "game/data/tracked_object.h"
#include "game/framework/observable_list.h"

class ProfileState : public TrackedObject {
public:
    static constexpr const char* kPresetNameKey = "ProfileState.PresetName";
    static constexpr const char* kPresetIdKey = "ProfileState.PresetId";
    static constexpr const char* kNoUnitFactory = "ProfileState: no unit factory, so no preset fighters";

    using Unit = std::shared_ptr<OwnedUnitModel>;
    using FighterList = ObservableList<Unit>;
    // The battle scene's placeholder fighter (id, variant, level, grade).
    using UnitFactory = std::function<Unit(int fighterId, int variant, int level, int grade)>;
    // The user-data store's own fighters; null while there is no store.
    using OwnFighters = std::function<FighterList*()>;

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
    // In preset mode a new list, one fighter per entry of the first preset record: playable, of the
    // entry's class, named after its key and rarity, with an empty data object. Otherwise the store's
    // own list (not owned by the answer: it lives as long as the store). Empty without a source.
    std::shared_ptr<FighterList> GetFighters() const;

    // The layers that know the battle scene and the user-data store hand them in.
    static void SetSources(UnitFactory factory, OwnFighters ownFighters);

    bool get_HasEntered() const { return HasEntered; }
    void set_HasEntered(bool entered) { HasEntered = entered; }
    bool get_UsesPresetData() const { return UsesPresetData; }
    void set_UsesPresetData(bool uses) { UsesPresetData = uses; }

    std::vector<PresetRecord> PresetRecords;
    std::int32_t Unused = 0;
    bool HasEntered = false;
    bool UsesPresetData = false;

private:
    std::string ProfileName() const;
    static Unit MakePresetFighter(const UnitFactory& factory, const PresetFighter& entry);
};
