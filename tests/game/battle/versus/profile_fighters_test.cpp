// The online profile's fighters as the battle layer hands their sources in: preset fighters built
// by the battle scene's unit factory, or the user-data store's own list.
#include <gtest/gtest.h>

#include <memory>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/versus/online_match_types.h"
#include "game/data/fighter_definition.h"
#include "game/data/inventory_item.h"
#include "game/data/profile_state.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// The match types and the user-data store are process-wide, and the last test clears the profile's
// sources. The destructor therefore drops the store and registers the types again, so that no test
// leaves its state to the next.
class ProfileFightersTest : public platform::testing::RuntimeTest {
protected:
    ProfileFightersTest() { RegisterOnlineMatchTypes(platform::TypeRegistry::instance()); }
    ~ProfileFightersTest() override {
        ApiService::Instance().UserData.reset();
        RegisterOnlineMatchTypes(platform::TypeRegistry::instance());
    }
    ProfileState state;
};

TEST_F(ProfileFightersTest, PresetModeBuildsOnePlayableFighterPerEntryOfTheFirstRecordInOrder) {
    state.set_UsesPresetData(true);
    // The first record holds 204 and 205, the second 206. The count of 2 below shows that the
    // second record adds nothing.
    state.PresetRecords = {{{{204, 403, 2, 3}, {205, 500, 1, 9}}}, {{{206, 600, 1, 1}}}};
    const std::shared_ptr<ProfileState::FighterList> fighters = state.GetFighters();
    ASSERT_EQ(fighters->get_Count(), 2u);
    struct Row {
        int characterId;
        FighterClass fighterClass;
    };
    const Row rows[] = {{204, FighterClass::Defender}, {205, FighterClass::None}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const OwnedUnitModel& unit = *(*fighters)[i];
        EXPECT_EQ(unit.CharacterId, rows[i].characterId);
        EXPECT_EQ(unit.Kind, OwnedUnitModel::Preview);
        ASSERT_TRUE(unit.get_Definition());
        EXPECT_TRUE(unit.get_Definition()->IsPlayable);
        EXPECT_EQ(unit.get_Definition()->FighterClass, rows[i].fighterClass);
        EXPECT_EQ(unit.get_Definition()->Name, unit.FormatKeyAndRarity());
        ASSERT_TRUE(unit.get_Data()) << "an empty data object";
        EXPECT_TRUE(unit.get_Data()->InstanceId.empty());
    }
    // The first units of two calls are compared by pointer, so both the list and its units must be
    // built anew.
    EXPECT_NE(state.GetFighters()->get_Item(0), (*fighters)[0]) << "a new list each time";
}

TEST_F(ProfileFightersTest, OtherwiseTheStoresOwnListAndEmptyWithoutAStore) {
    // Without a store the answer is an empty list and not null, so callers may ask for its count
    // straight away.
    EXPECT_EQ(state.GetFighters()->get_Count(), 0u);
    ApiService::Instance().UserData = std::make_unique<UserDataStore>();
    const auto own = std::make_shared<OwnedUnitModel>();
    ApiService::Instance().UserData->Units.Add(own);
    const std::shared_ptr<ProfileState::FighterList> fighters = state.GetFighters();
    // Equal addresses mean the list is not a copy: a unit added to the store later is seen through
    // the same pointer.
    EXPECT_EQ(fighters.get(), &ApiService::Instance().UserData->Units);
    ASSERT_EQ(fighters->get_Count(), 1u);
    EXPECT_EQ((*fighters)[0], own);
}

TEST_F(ProfileFightersTest, WithoutAUnitFactoryPresetModeAnswersAnEmptyListAndSaysSoOnce) {
    ProfileState::SetSources(nullptr, nullptr);
    state.set_UsesPresetData(true);
    state.PresetRecords = {{{{204, 403, 2, 3}, {205, 500, 1, 9}}}};
    // The capture starts after the set-up, so it counts what GetFighters logs. The record has two
    // entries, and the count of 1 shows that the warning comes once for the call and not once for
    // each entry.
    const platform::testing::LogCapture log;
    EXPECT_EQ(state.GetFighters()->get_Count(), 0u);
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    EXPECT_TRUE(log.contains(ProfileState::kNoUnitFactory));
}

}  // namespace
