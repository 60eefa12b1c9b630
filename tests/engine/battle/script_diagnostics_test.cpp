// A motion-script handler the battle stops as a runaway reaches the host as one polled diagnostic
// naming the fighter, the script, the handler, the budget and the battle frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle_flow_fixture.h"
#include "fighter/motion/script_engine.h"
#include "tools/datatool/record_source.h"

namespace {

using battle_flow::BattleFlowTest;

// A heavy but finite tick: 20,000 small tables, about 140,000 instructions, past the budget.
constexpr const char* kHeavyTick = R"(script = {}
function script.hdrOnTick___common_script__()
    SetInitShift("stand")
end
function script.hdrOnTick_stand()
    local kept = {}
    for i = 1, 20000 do kept[i] = { i } end
end
)";

std::vector<uint8_t> heavyTickMotionHead() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("script_diagnostics_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "heavy.lua") << kHeavyTick;
    std::ofstream(folder / "heavy.json")
        << R"({"format": "mhd", "script": "heavy.lua", "headers": [{"name": "stand", "length": 0}]})";
    std::vector<uint8_t> bytes = datatool::buildRecordFileFromSource(folder / "heavy.json");
    std::filesystem::remove_all(folder);
    return bytes;
}

class ScriptDiagnosticsTest : public BattleFlowTest {};

TEST_F(ScriptDiagnosticsTest, AHeavyTickIsStoppedOnceAndTheHostPollsWhoWhereAndWhen) {
    host_.reset();
    BattleCoreEngineDestroy();
    motionHead_ = heavyTickMotionHead();
    createHost();
    BattleCoreScriptDiagnostic entry{};
    while (BattleCoreScriptPollDiagnostic(&entry)) {
    }
    EXPECT_EQ(BattleCoreScriptPollDiagnostic(nullptr), 0);

    setUpBattle(99);
    startBattle();
    std::vector<BattleCoreScriptDiagnostic> stops;
    std::vector<std::string> names;
    for (int frame = 0; frame < 120; ++frame) {
        host_->runFrames(1);
        while (BattleCoreScriptPollDiagnostic(&entry)) {
            stops.push_back(entry);
            names.push_back(std::string(entry.script) + "." + entry.handler);
        }
    }
    // Both fighters run the same motion head: one stop for each, and no more however long it runs.
    ASSERT_EQ(stops.size(), 2u);
    for (size_t i = 0; i < stops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stops[i].kind, BATTLECORE_SCRIPT_HANDLER_STOPPED);
        EXPECT_EQ(names[i], "main.hdrOnTick_stand");
        EXPECT_EQ(stops[i].budget,
                  static_cast<long long>(CharacterMotHead::ScriptEngine::kDefaultInstructionLimit));
        EXPECT_GE(stops[i].frame, 0);
        EXPECT_LT(stops[i].frame, 120);
    }
    EXPECT_NE(stops[0].player, stops[1].player);
    EXPECT_EQ(stops[0].player + stops[1].player, 1) << "players 0 and 1";
}

}  // namespace
