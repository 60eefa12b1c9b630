/*
 * Fills the global master-data store through static helpers that build a row, wrap it in a shared
 * definition and store it under its id or rarity. Tests derive from the fixture, which empties the
 * store and the service locator before and after each test so that rows do not carry over. Rows
 * refer to one another by id and the helpers do not check those links, so a test must add both
 * ends itself.
 */
#pragma once
// Master-data rows for the fighter, card and item model tests, and a fresh store and service locator
// around each test.
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_store.h"
#include "game/framework/service_locator.h"
#include "tests/platform/core/runtime_fixture.h"

class FighterDataTest : public platform::testing::RuntimeTest {
protected:
    FighterDataTest() {
        MasterDataStore::ResetInstance();
        ServiceLocator::Clear();
    }
    // Services are dropped before the store, the reverse of the constructor's order.
    ~FighterDataTest() override {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // Looked up on each call instead of being kept, so it stays right after a reset.
    static MasterDataStore& Store() { return MasterDataStore::Instance(); }

    // The parameter is stored as a list holding this one value.
    static void SetParameter(const char* key, float value) {
        Store().GameParameters.Set(key, std::make_shared<MasterParam<float>>(key, std::vector<float>{value}));
    }

    // The rarity is both a field and the key, so the two cannot disagree.
    static void AddRarity(int rarity, int knockOutSeconds = 600, int regen = 5) {
        RarityRow row;
        row.rarity = rarity;
        row.knockOutSeconds = knockOutSeconds;
        row.regenPerMinute = regen;
        Store().Rarities.Set(rarity, std::make_shared<RarityDefinition>(row));
    }

    // Returns the same object the store holds, so a test can compare pointers. The key follows
    // from the id: 1001 gives "f1001".
    static std::shared_ptr<FighterDefinition> AddFighter(int id, int rarity, int baseHp, int presetId = 0,
                                                         const std::string& portrait = "") {
        FighterRow row;
        row.id = id;
        row.key = "f" + std::to_string(id);
        row.rarity = rarity;
        row.baseHp = baseHp;
        row.masteryPresetId = presetId;
        row.fighterClass = "Striker";
        row.portraitName = portrait;
        auto definition = std::make_shared<FighterDefinition>(row);
        Store().Fighters.Set(id, definition);
        return definition;
    }

    // A flat "Power" bonus on the main stat.
    static void AddFlatMastery(int id, float value) {
        MasteryRow row;
        row.id = id;
        row.name = "m" + std::to_string(id);
        row.nodeKind = "Stat";
        row.target = "Main";
        row.stat = "Power";
        row.bonusKind = "Flat";
        row.value = value;
        Store().Masteries.Set(id, std::make_shared<MasteryDefinition>(row));
    }

    // Mastery ids are text here, whereas AddFlatMastery stores its rows under integers.
    static void AddMasteryPreset(int id, std::vector<std::string> masteryIds) {
        MasteryPresetRow row;
        row.id = id;
        row.masteryIds = std::move(masteryIds);
        Store().MasteryPresets.Set(id, std::make_shared<MasteryPresetDefinition>(row));
    }

    // The fighter id is taken as given, even when no such fighter has been added.
    static std::shared_ptr<CardDefinition> AddCard(int id, int fighterId, int rarity = 0,
                                                   int battleCardId = 0) {
        CardRow row;
        row.id = id;
        row.fighterId = fighterId;
        row.rarity = rarity;
        row.battleCardId = battleCardId;
        row.cardType = "Attack";
        auto definition = std::make_shared<CardDefinition>(row);
        Store().Cards.Set(id, definition);
        return definition;
    }
};
