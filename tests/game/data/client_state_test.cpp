/*
 * Checks the client's state objects: player options with a value to restore, tracked objects filed
 * by type, the selected fighter tab, achievement progress and the profile's name. They find each
 * other through the global service locator, which both fixtures clear before and after a test. A
 * registry has to be in the locator before a tracked object is created. Achievement reports go
 * from the progress object through the Game Center service to a kit that records them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/backend/services/main_data_service.h"
#include "game/data/achievement_progress.h"
#include "game/data/achievements_state.h"
#include "game/data/fighter_detail_state.h"
#include "game/data/master_data_store.h"
#include "game/data/player_options.h"
#include "game/data/profile_state.h"
#include "game/data/selection_list_state.h"
#include "game/framework/service_locator.h"
#include "game/services/game_center_service.h"
#include "game/data/typed_object_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/native_messages.h"
#include "platform/core/player_prefs.h"
#include "platform/core/type_registry.h"
#include "platform/kits/recording_achievements_kit.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class ClientStateTest : public platform::testing::RuntimeTest {
protected:
    ClientStateTest() {
        ServiceLocator::Clear();
        // Comes before anything a test creates, because creating a tracked object throws when no
        // registry is registered.
        registry = GameObject::Create("registry")->AddComponent<TypedObjectRegistry>();
        ServiceLocator::Register(registry);
    }
    ~ClientStateTest() override { ServiceLocator::Clear(); }

    Ref<TypedObjectRegistry> registry;
};

TEST_F(ClientStateTest, SetCurrentKeepsThePreviousValueForRestoring) {
    const auto options = MasterDataStore::Instance().CreatePlayerOptions();
    std::vector<int> heard;
    options->Current.AddValueListener([&](const int& value) { heard.push_back(value); });
    options->SetCurrent(3);
    options->SetCurrent(5);
    EXPECT_EQ(options->GetCurrent(), 5);
    // Previous is the value that the latest change replaced: after 3 and then 5 it is 3, and that
    // is what would be restored.
    EXPECT_EQ(options->Previous, 3);
    EXPECT_EQ(options->GetRestoreValue(), 3);
    EXPECT_EQ(heard, (std::vector<int>{3, 5}));
    // Creating the options also files them, so the registry hands back this very object.
    EXPECT_EQ(registry->GetPlayerOptions(), options);
}

TEST_F(ClientStateTest, AFreshOptionsObjectRestoresThePersistedValue) {
    // The first object is dropped right after saving. The new one can know 4 only from storage.
    MasterDataStore::Instance().CreatePlayerOptions()->SetSaved(4);
    const auto fresh = MasterDataStore::Instance().CreatePlayerOptions();
    EXPECT_EQ(fresh->Ready.get_Value(), 0);
    // A saved value is not made current by itself. Current starts at -1, and the saved 4 shows
    // only through the restore value.
    EXPECT_EQ(fresh->GetCurrent(), -1);
    EXPECT_EQ(fresh->GetRestoreValue(), 4);
    EXPECT_TRUE(fresh->FirstFlag.get_Value());
    EXPECT_TRUE(fresh->SecondFlag.get_Value());
}

TEST_F(ClientStateTest, StateObjectsAreFiledUnderTheirOwnType) {
    const auto achievements = TrackedObject::Create<AchievementsState>();
    const auto lists = TrackedObject::Create<SelectionListState>();
    const auto found = registry->GetAll<AchievementsState>();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->front(), achievements);
    // One object of each type was made and each list holds one, so the types do not mix.
    EXPECT_EQ(registry->GetAll<SelectionListState>()->size(), 1u);
    // A null item is accepted, and clearing the list removes it like any other.
    achievements->AddItem(nullptr);
    achievements->ClearItems();
    EXPECT_TRUE(achievements->get_Items().empty());
}

TEST(TrackedObjectTest, WithoutARegistryNothingIsMade) {
    // This test runs without the fixture, so it empties the locator itself. Creation then throws
    // instead of giving an object that nobody has filed.
    ServiceLocator::Clear();
    EXPECT_THROW(TrackedObject::Create<SelectionListState>(), std::runtime_error);
}

TEST(FighterDetailStateTest, SelectingTheCurrentTabStillTellsTheListeners) {
    FighterDetailState state;
    // A new state starts on tab 2, so setting 1 is a change the first time and a repeat the
    // second.
    EXPECT_EQ(state.get_SelectedTab(), 2);
    std::vector<int> heard;
    state.add_Changed([&](int tab) { heard.push_back(tab); });
    state.set_SelectedTab(1);
    state.set_SelectedTab(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 1}));
}

// Prepares a counter achievement with a target of 10 and a kit that keeps the reports it is given.
class AchievementProgressTest : public platform::testing::RuntimeTest {
protected:
    AchievementProgressTest() {
        ServiceLocator::Clear();
        platform::NativeMessages::Clear();
        GameCenterService::RegisterType(platform::TypeRegistry::instance());
        platform::kits::AchievementsKit::SetCurrent(&kit);
        AchievementRow row;
        row.id = "win10";
        row.type = "Counter";
        row.targetCount = 10;
        row.gameCenterId = "gc.win10";
        definition = std::make_shared<AchievementDefinition>(row);
    }
    ~AchievementProgressTest() override {
        // The kit is set as the current one through a plain pointer to a member, so the pointer
        // has to be cleared before the fixture goes.
        platform::kits::AchievementsKit::SetCurrent(nullptr);
        platform::NativeMessages::Clear();
        ServiceLocator::Clear();
    }

    // Left to each test, so that one of them can run without the service.
    void AddService() {
        service = GameObject::Create(GameCenterService::kObjectName)->AddComponent<GameCenterService>();
        ServiceLocator::Register(service);
    }

    platform::kits::RecordingAchievementsKit kit;
    std::shared_ptr<AchievementDefinition> definition;
    Ref<GameCenterService> service;
};

// A status to apply and the flags expected afterwards, counting what the earlier steps have
// already turned on.
struct StatusStep {
    int status;
    bool completed;
    bool claimed;
};

TEST_F(AchievementProgressTest, StatusesOnlyEverTurnTheFlagsOn) {
    AchievementProgress progress(definition);
    // The order matters, since one progress object goes through all five steps. Status 1 turns
    // completed on and 2 turns claimed on, while the later 0 and -1 take neither back.
    const StatusStep steps[] = {
        {0, false, false}, {1, true, false}, {2, true, true}, {0, true, true}, {-1, true, true}};
    int count = 0;
    for (const StatusStep& step : steps) {
        // The count rises with each step, which shows that the progress is taken over even when
        // the flags do not change.
        AchievementStatusRecord record{"win10", ++count, step.status};
        progress.ApplyServerStatus(&record);
        EXPECT_EQ(progress.IsCompleted, step.completed) << "status " << step.status;
        EXPECT_EQ(progress.IsRewardClaimed, step.claimed) << "status " << step.status;
        EXPECT_EQ(progress.Progress, count);
    }
    // A null record is ignored, so the progress stays at the 5 of the last step.
    progress.ApplyServerStatus(nullptr);
    EXPECT_EQ(progress.Progress, count);
}

TEST_F(AchievementProgressTest, ASingleStepAchievementHasTargetOne) {
    EXPECT_EQ(AchievementProgress(definition).GetTarget(), 10);
    // Both progress objects share this definition. As a single-step achievement it has a target of
    // 1, whatever its target count of 10 says.
    definition->Type = AchievementType::Single;
    EXPECT_EQ(AchievementProgress(definition).GetTarget(), 1);
}

TEST_F(AchievementProgressTest, ACompletedAchievementIsReportedOnEveryUpdateOnlyWhileSignedIn) {
    AddService();
    AchievementProgress progress(definition);
    AchievementStatusRecord completed{"win10", 10, 1};
    // The service is there, but the kit is not signed in yet, so the completed status leads to no
    // report.
    progress.ApplyServerStatus(&completed);
    EXPECT_TRUE(kit.Reports().empty());

    kit.SetAuthenticated(true);
    progress.ApplyServerStatus(&completed);
    // Nothing marks the first report as sent, so the same record gives a second one.
    progress.ApplyServerStatus(&completed);
    ASSERT_EQ(kit.Reports().size(), 2u);
    EXPECT_EQ(kit.Reports()[0].identifier, "gc.win10");
    EXPECT_EQ(kit.Reports()[0].percentComplete, 100.0);
    EXPECT_TRUE(kit.Reports()[0].showsBanner);

    // Status 0 is not completed, so being signed in makes no difference and the count stays at
    // two.
    AchievementProgress open(definition);
    AchievementStatusRecord notYet{"win10", 3, 0};
    open.ApplyServerStatus(&notYet);
    EXPECT_EQ(kit.Reports().size(), 2u);
}

TEST_F(AchievementProgressTest, WithoutTheServiceNothingIsReported) {
    // Signed in, so the missing service is the one thing left that can hold the report back.
    kit.SetAuthenticated(true);
    AchievementProgress progress(definition);
    AchievementStatusRecord completed{"win10", 10, 1};
    progress.ApplyServerStatus(&completed);
    EXPECT_TRUE(kit.Reports().empty());
}

}  // namespace

namespace {

TEST_F(ClientStateTest, WithoutPresetDataNameAndIdAreTheProfileName) {
    auto mainData = GameObject::Create("main")->AddComponent<MainDataService>();
    ServiceLocator::Register(mainData);
    mainData->Profile.set_Value("Ayu");
    const auto profile = TrackedObject::Create<ProfileState>();
    EXPECT_EQ(profile->GetName(), "Ayu");
    EXPECT_EQ(profile->GetId(), "Ayu");
    // Preset mode takes the name from the player preferences instead of the main data. Only a name
    // is stored here, so the id comes back empty.
    platform::PlayerPrefs::SetString(ProfileState::kPresetNameKey, "Guest");
    profile->set_UsesPresetData(true);
    EXPECT_EQ(profile->GetName(), "Guest");
    EXPECT_EQ(profile->GetId(), "");
}

}  // namespace
