/*
 * Supplies a profile's name, id and fighters from one of two origins, chosen by UsesPresetData:
 * stored preferences and preset records, or the live profile source and the player's own fighters.
 * The unit factory and the own-fighter getter are shared by all instances. SetSources has to run
 * before GetFighters can return any fighter; until then the list is empty.
 */
#include "game/data/profile_state.h"

#include <utility>

#include "game/data/fighter_definition.h"
#include "game/data/i_profile_source.h"
#include "game/data/inventory_item.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "platform/core/player_prefs.h"

std::string ProfileState::ProfileName() const {
    IProfileSource* mainData = ServiceLocator::Find<IProfileSource>();
    return mainData ? mainData->get_Profile().get_Value() : std::string();
}

std::string ProfileState::GetName() const {
    return UsesPresetData ? platform::PlayerPrefs::GetString(kPresetNameKey, "") : ProfileName();
}

// Outside preset data the id is the same string as the name.
std::string ProfileState::GetId() const {
    return UsesPresetData ? platform::PlayerPrefs::GetString(kPresetIdKey, "") : ProfileName();
}

namespace {

struct Sources {
    ProfileState::UnitFactory factory;
    ProfileState::OwnFighters ownFighters;
};

// A function-local static is built on first use, so SetSources may be called whatever the order of
// static initialisation.
Sources& sources() {
    static Sources held;
    return held;
}

}  // namespace

void ProfileState::SetSources(UnitFactory factory, OwnFighters ownFighters) {
    sources() = {std::move(factory), std::move(ownFighters)};
}

ProfileState::Unit ProfileState::MakePresetFighter(const UnitFactory& factory, const PresetFighter& entry) {
    const Unit unit = factory(entry.fighterId, entry.variant, entry.level, 1);
    if (!unit) return nullptr;
    if (unit->get_Definition()) {
        // The changes go into a copy, so the definition object the factory supplied is left
        // untouched and only this unit sees them.
        const auto definition = std::make_shared<FighterDefinition>(*unit->get_Definition());
        definition->IsPlayable = true;
        // A class the game does not know reads as none.
        const bool known = entry.fighterClass >= static_cast<int>(FighterClass::None) &&
                           entry.fighterClass <= static_cast<int>(FighterClass::Technician);
        definition->FighterClass = known ? static_cast<FighterClass>(entry.fighterClass) : FighterClass::None;
        unit->Definition = definition;
        definition->Name = unit->FormatKeyAndRarity();
    }
    unit->SetData(std::make_shared<InventoryItem>());
    return unit;
}

std::shared_ptr<ProfileState::FighterList> ProfileState::GetFighters() const {
    const Sources& from = sources();
    if (!UsesPresetData) {
        // The pointer is built with an empty owner, so it never deletes the list. The caller works
        // on the live list, which must outlive the pointer.
        if (FighterList* const own = from.ownFighters ? from.ownFighters() : nullptr)
            return std::shared_ptr<FighterList>(std::shared_ptr<FighterList>(), own);
        return std::make_shared<FighterList>();
    }
    auto fighters = std::make_shared<FighterList>();
    if (!from.factory) {
        DebugLog::LogWarning(kNoUnitFactory);
        return fighters;
    }
    if (PresetRecords.empty()) return fighters;
    // Only the first preset record is used, and entries for which the factory makes no unit are
    // left out.
    for (const PresetFighter& entry : PresetRecords.front().fighters)
        if (Unit unit = MakePresetFighter(from.factory, entry)) fighters->Add(unit);
    return fighters;
}
