/*
 * Carries a fighter from its table row to a typed definition. The row holds the columns as read
 * and supplies the id as its key; ToDefinition passes the row to the definition's constructor,
 * which converts the class name to an enum and the playable text to a bool and copies the rest.
 * The class currency table is static and depends on no particular fighter.
 */
#pragma once

// A fighter of the master data (table Fighters).

#include <any>
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_convert.h"
#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"
#include "platform/backend/title_contract.h"

struct FighterRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    // Not the table key, which is id. The constructor passes this text to the class conversion so
    // that a warning can name the fighter.
    std::string key;
    std::string name;
    std::string subtitle;
    std::int32_t characterId = 0;
    std::int32_t characterVariant = 0;
    std::int32_t rarity = 0;
    std::int32_t baseHp = 0;
    std::int32_t masteryPresetId = 0;
    std::string portraitName;
    std::string spriteName;
    std::string fighterClass;
    std::int32_t extra1 = 0;
    std::int32_t extra2 = 0;
    // Stays text until the definition's constructor turns it into a bool.
    std::string isPlayable;
    std::string extra3;
    std::vector<float> statListA;
    std::vector<float> statListB;
    float statValueA = 0;
    float statValueB = 0;
    float statValueC = 0;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class FighterDefinition {
public:
    // Members are initialised in the order of their declaration below, whatever the order of this
    // list, so keep the two alike when adding one. The initialisers read only the row, so none
    // depends on another member.
    explicit FighterDefinition(const FighterRow& row)
        : Id(row.id),
          Key(row.key),
          Name(row.name),
          Subtitle(row.subtitle),
          CharacterId(row.characterId),
          CharacterVariant(row.characterVariant),
          Rarity(row.rarity),
          BaseHp(row.baseHp),
          MasteryPresetId(row.masteryPresetId),
          PortraitName(row.portraitName),
          SpriteName(row.spriteName),
          // A class name that does not parse is a warning naming the fighter, not a load failure.
          FighterClass(MasterDataConvert::Caught<::FighterClass>(row.fighterClass, row.key)),
          Extra1(row.extra1),
          Extra2(row.extra2),
          IsPlayable(MasterDataConvert::Flag(row.isPlayable)),
          Extra3(row.extra3),
          StatListA(row.statListA),
          StatListB(row.statListB),
          StatValueA(row.statValueA),
          StatValueB(row.statValueB),
          StatValueC(row.statValueC) {}

    std::int32_t Id;
    // The currency a class's mastery switches are charged in: the backend's class currency, which it
    // keeps for every fighter class.
    static const std::map<::FighterClass, std::string>& ClassCurrencyCodes() {
        // The leading :: is needed because the class has a member also named FighterClass, which
        // hides the enum in this scope. The map is built once, on the first call, and has an entry
        // for None too, so a lookup for a fighter whose class is None also succeeds.
        static const std::map<::FighterClass, std::string> codes = {
            {::FighterClass::None, platform::backend::title_contract::currency::kSecondaryCode},
            {::FighterClass::Striker, platform::backend::title_contract::currency::kSecondaryCode},
            {::FighterClass::Grappler, platform::backend::title_contract::currency::kSecondaryCode},
            {::FighterClass::Defender, platform::backend::title_contract::currency::kSecondaryCode},
            {::FighterClass::Technician, platform::backend::title_contract::currency::kSecondaryCode}};
        return codes;
    }

    std::string Key;
    std::string Name;
    std::string Subtitle;
    std::int32_t CharacterId;
    std::int32_t CharacterVariant;
    std::int32_t Rarity;
    std::int32_t BaseHp;
    std::int32_t MasteryPresetId;
    std::string PortraitName;
    std::string SpriteName;
    ::FighterClass FighterClass;
    std::int32_t Extra1;
    std::int32_t Extra2;
    bool IsPlayable;
    std::string Extra3;
    // Takes whatever length the row's list has, possibly zero, so check the size before indexing.
    std::vector<float> StatListA;
    std::vector<float> StatListB;
    float StatValueA;
    float StatValueB;
    float StatValueC;
};

// Placed after FighterDefinition because make_shared needs the complete type. The definition owns
// copies of the row's values, so the row need not outlive it.
inline std::any FighterRow::ToDefinition() const {
    return std::make_shared<FighterDefinition>(*this);
}
