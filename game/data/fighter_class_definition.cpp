/*
 * Serves the stat percentages, icons and resource counter key of a fighter class. The icon calls
 * that take a fighter use its class as the key into the master-data store and then ask the
 * definition found there for its icon.
 */
#include "game/data/fighter_class_definition.h"

#include <stdexcept>

#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"

const std::map<int, std::string>& FighterClassDefinition::StatNames() {
    static const std::map<int, std::string> names{{0, "Power"}, {1, "Health"}, {2, "Defense"}, {3, "Speed"}};
    return names;
}

// A stored 0.25 gives 25. A negative index turns into a huge unsigned number in the cast, so at()
// rejects it just like one that is too large.
float FighterClassDefinition::GetStatPercent(int index) const {
    return Stats.at(static_cast<std::size_t>(index)) * 100.0f;
}

std::string FighterClassDefinition::GetIcon() const {
    return ResourceCache::GetSprite(IconName);
}

std::string FighterClassDefinition::GetSecondIcon() const {
    return ResourceCache::GetSprite(SecondIconName);
}

// The enum's numeric value doubles as the row id in the class table, so renumbering one without
// the other would pick the wrong class or none.
std::string FighterClassDefinition::GetIconForFighter(const FighterDefinition& fighter) {
    return MasterDataStore::Instance().FighterClasses[static_cast<int>(fighter.FighterClass)]->GetIcon();
}

std::string FighterClassDefinition::GetSecondIconForFighter(const FighterDefinition& fighter) {
    return MasterDataStore::Instance()
        .FighterClasses[static_cast<int>(fighter.FighterClass)]
        ->GetSecondIcon();
}

// There is no default label, which lets a compiler warn about a class added without a key. None
// and values outside the enum both reach the empty string at the end.
std::string FighterClassDefinition::ResourceCounterKey(FighterClass fighterClass) {
    switch (fighterClass) {
        case FighterClass::Striker: return "ClassResource.Striker";
        case FighterClass::Grappler: return "ClassResource.Grappler";
        case FighterClass::Defender: return "ClassResource.Defender";
        case FighterClass::Technician: return "ClassResource.Technician";
        case FighterClass::None: break;
    }
    return {};
}
