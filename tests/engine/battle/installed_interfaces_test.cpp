// The battle's objects install themselves as the interfaces the lower layers read, and only while
// they exist.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "base/ext_interface.h"
#include "base/game_parameter_source.h"
#include "battle/battle_statistics.h"
#include "battle/engine.h"
#include "battle/game_parameter_manager.h"
#include "battle_core.h"
#include "battle_core_messages.h"
#include "fighter/statistics_reporter.h"
#include "null_ext_interface.h"

namespace {

TEST(InstalledInterfaces, TheGameParameterManagerIsTheRulesSourceWhileItExists) {
    // The test needs a process in which no manager is left over; otherwise the checks for nothing
    // installed would fail for an unrelated reason.
    ASSERT_EQ(GameParameterManager::getInstance(), nullptr);
    EXPECT_EQ(GameParameterSource::installed(), nullptr);
    const GameParameterRecord defaults;
    // With no source installed, readers get the built-in rules and need no null check.
    EXPECT_EQ(GameParameterSource::currentRules(), defaults);

    GameParameterManager* manager = GameParameterManager::createInstance();
    EXPECT_EQ(GameParameterSource::installed(), manager);
    // Message 11 sets the wall distance (17 by default) on the manager's record.
    const char text[] = R"({"wall_distance": 12.5})";
    const char* address = text;
    // sizeof counts the closing null character of the array, which is not part of the JSON text.
    const int32_t length = sizeof text - 1;
    BattleTextPayload payload{};
    payload.Text = reinterpret_cast<uintptr_t>(address);
    payload.Length = length;
    // Called directly, so no event registry is needed here. The payload refers to the local array,
    // which outlives the call.
    manager->applyMessage(&payload, sizeof payload);
    // The addresses match, so readers see the manager's live record. A reference kept from here
    // would dangle once the manager is destroyed.
    EXPECT_EQ(&GameParameterSource::currentRules(), manager->getParam());
    EXPECT_FLOAT_EQ(GameParameterSource::currentRules().wall_distance, 12.5f);

    GameParameterManager::destroyInstance();
    EXPECT_EQ(GameParameterSource::installed(), nullptr);
    EXPECT_EQ(GameParameterSource::currentRules(), defaults);
}

TEST(InstalledInterfaces, TheBattleStatisticsTakeTheFightersReportsWhileTheyExist) {
    ASSERT_EQ(BattleStatistics::getInstance(), nullptr);
    EXPECT_EQ(StatisticsReporter::installed(), nullptr);

    BattleStatistics* statistics = BattleStatistics::createInstance();
    ASSERT_EQ(StatisticsReporter::installed(), statistics);
    // Being installed is not enough: reports are dropped until recording is on.
    statistics->setRecording(true);
    StatisticsReporter::installed()->reportComboEnded(1, 7);
    StatisticsReporter::installed()->reportFlaggedHitTaken(1);
    // A hit without an attack object still counts.
    StatisticsReporter::installed()->reportHitLanded(0, nullptr);
    EXPECT_EQ(statistics->getSide(1).maxCombo, 7u);
    EXPECT_EQ(statistics->getSide(1).flaggedHitCount, 1);
    EXPECT_EQ(statistics->getSide(0).hitCount, 1);

    BattleStatistics::destroyInstance();
    EXPECT_EQ(StatisticsReporter::installed(), nullptr);
}

TEST(InstalledInterfaces, TheRegisteredHostIsCurrentOnlyWhileTheEngineExists) {
    // Declared before the engine exists and alive until after it is destroyed, as the engine keeps
    // only a pointer.
    NullExtInterface host;
    EXPECT_EQ(BattleCoreExtInterface::current(), nullptr);
    BattleCoreEngineCreate();
    // Creating the engine does not install a host; registration does.
    EXPECT_EQ(BattleCoreExtInterface::current(), nullptr);
    // No release function is given, and destroying the engine has to cope with that.
    BattleCore::Engine::getInstance()->registerInterfaceObject(&host, nullptr);
    EXPECT_EQ(BattleCoreExtInterface::current(), &host);
    BattleCoreEngineDestroy();
    EXPECT_EQ(BattleCoreExtInterface::current(), nullptr);
}

}  // namespace
