// Through the real engine: the CPU opponent plays a whole battle on the tables the loader sent.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "apps/battle_runner_host.h"
#include "game/battle/cpu_ai_data_loader.h"

namespace {

using BattleRunner::BattleSetup;
using BattleRunner::DataFolder;
using BattleRunner::Host;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One table resource's records as the JSON array the loader takes.
std::string tableArray(const char* name) {
    const nlohmann::json container = nlohmann::json::parse(
        readFile(std::string(BATTLE_SOURCE_DIR) + "/data/cpuai/resources/CpuAi/" + name + ".json"));
    return container.at(name).dump();
}

TEST(CpuAiBattle, ACpuOpponentOnTablesSentAsJsonPlaysTheBattleToItsEnd) {
    CpuAiDataLoader::Reset();
    CpuAiDataLoader::SetResourceRoot(std::string(BATTLE_SOURCE_DIR) + "/data/cpuai/resources");
    DataFolder data{std::filesystem::path(BATTLE_DATA_DIR)};
    ASSERT_TRUE(data.isUsable());
    Host host(data, 7u);
    CpuAiDataLoader::LoadFromJson(tableArray("CpuAiManagementTable"), tableArray("CpuAiTable"),
                                  tableArray("CpuAiActionTable"));
    ASSERT_TRUE(host.initialise(1200));

    BattleSetup setup;
    setup.roundSeconds = 20;
    setup.cpu[1] = true;
    setup.cpuGroup[1] = 2;
    setup.cpuActionSet[1] = 2;
    host.startBattle(setup, nullptr, nullptr);
    for (int calls = 0; calls < 60 * 60 && !host.finished(); ++calls) host.advance(true);
    EXPECT_TRUE(host.finished()) << "the battle ended";
    EXPECT_LT(host.state().hp[0], 450.0f) << "the CPU hit the idle player 1";
    CpuAiDataLoader::Reset();
}

}  // namespace
