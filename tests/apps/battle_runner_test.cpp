#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/battle_runner_host.h"
#include "apps/battle_runner_keys.h"

namespace {

using BattleRunner::DataFolder;
using BattleRunner::keyBitsOf;
using BattleRunner::KeyScript;

// ---- Key scripts ------------------------------------------------------------------------------------

TEST(KeyScriptKeys, NamesDigitsAndRawWords) {
    struct Case {
        const char* name;
        std::optional<uint32_t> bits;
    };
    const Case cases[] = {
        {"8", 0x1},
        {"2", 0x2},
        {"4", 0x4},
        {"6", 0x8},
        {"7", 0x5},
        {"9", 0x9},
        {"1", 0x6},
        {"3", 0xA},
        {"5", 0x0},
        {"U", 0x1},
        {"d", 0x2},
        {"LT", 0x10},
        {"rd", 0x1000},
        {"G", 0x2000},
        {"GU", 0x4000},
        {"GD", 0x8000},
        {"S1", 0x10000},
        {"S5", 0x100000},
        {"SP", 0x200000},
        {"CH", 0x400000},
        {"FW", 0x800000},
        {"BW", 0x1000000},
        {"F", 0x2000000},
        {"B", 0x4000000},
        {"L", 0x8000000},
        {"R", 0x10000000},
        {"0x0", 0x0},
        {"0xFFFFFFFF", ~0u},
        {"0X10", 0x10},
        {"0", std::nullopt},
        {"S6", std::nullopt},
        {"0x", std::nullopt},
        {"0x1FFFFFFFF", std::nullopt},
        {"0xZZ", std::nullopt},
        {"", std::nullopt},
        {"LTX", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyBitsOf(c.name), c.bits);
    }
}

TEST(KeyScriptParse, FramesRangesAndOverlaps) {
    std::string error;
    auto script = KeyScript::parse(
        "# intro skip\n"
        "0: LT\n"
        "\n"
        "10-14: 6   # walk\n"
        "12-20: 2+RT\n"
        "  30 : S1 SP\r\n"
        "40-40: 0x80000000\n",
        error);
    ASSERT_TRUE(script) << error;
    struct Probe {
        int64_t frame;
        uint32_t word;
    };
    const Probe probes[] = {
        {-1, 0},    {0, 0x10},        {1, 0},     {9, 0},
        {10, 0x8},  {11, 0x8},        {12, 0x2A}, {14, 0x2A},
        {15, 0x22}, {20, 0x22},       {21, 0},    {30, 0x210000},
        {31, 0},    {40, 0x80000000}, {41, 0},    {KeyScript::kMaxFrame, 0},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(script->wordAt(probe.frame), probe.word) << "frame " << probe.frame;
    EXPECT_EQ(script->lastFrame(), 40);
    EXPECT_EQ(script->entries().size(), 5u);
}

TEST(KeyScriptParse, TheSameBitFromTwoEntriesEndsWithTheLastOne) {
    std::string error;
    auto script = KeyScript::parse("0-10: 6\n5-7: 6 LT\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->wordAt(8), 0x8u);
    EXPECT_EQ(script->wordAt(10), 0x8u);
    EXPECT_EQ(script->wordAt(11), 0x0u);
}

TEST(KeyScriptParse, EmptyScriptsHoldNothing) {
    std::string error;
    for (const char* text : {"", "\n\n", "# nothing\n   \n"}) {
        auto script = KeyScript::parse(text, error);
        ASSERT_TRUE(script);
        EXPECT_EQ(script->wordAt(0), 0u);
        EXPECT_EQ(script->lastFrame(), -1);
    }
}

TEST(KeyScriptParse, ErrorsNameTheLineAndTheProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"LT\n", "1: expected FRAME: KEYS"},
        {"0: LT\n5 LT\n", "2: expected FRAME: KEYS"},
        {"x: LT\n", "1: bad frame \"x\""},
        {"-3: LT\n", "1: bad frame"},
        {"3-: LT\n", "1: bad frame"},
        {"1.5: LT\n", "1: bad frame"},
        {"100000001: LT\n", "1: bad frame"},
        {"99999999999999999999: LT\n", "1: bad frame"},
        {"9-3: LT\n", "1: the range 9-3 ends before it starts"},
        {"# a\n\n3: XY\n", "3: unknown key \"XY\""},
        {"3: LT,RT\n", "1: unknown key \"LT,RT\""},
        {"3:\n", "1: no keys after the frame"},
        {"3: + +\n", "1: no keys after the frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(KeyScript::parse(c.text, error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// ---- Data folder ------------------------------------------------------------------------------------

TEST(RunnerDataFolder, OnlyPlainRelativePathsInsideTheFolder) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"packfile/common", true}, {"a", true},          {"a/b/c.bin", true},  {"", false},
        {"/etc/passwd", false},    {"../secret", false}, {"a/../../b", false}, {"a/./b", false},
        {"a//b", false},           {"a/", false},        {"a\\..\\b", false},  {"c:/x", false},
        {"a\nb", false},           {"..", false},        {".", false},         {"...", true},
    };
    for (const Case& c : cases) EXPECT_EQ(DataFolder::isSafeRelativePath(c.path), c.safe) << c.path;
    EXPECT_FALSE(DataFolder::isSafeRelativePath(std::string(2000, 'a')));
}

TEST(RunnerDataFolder, ServesRegularFilesOnly) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("battle_runner_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "packs" / "dir");
    std::ofstream(root / "packs" / "one", std::ios::binary) << "bytes";
    std::ofstream(root / "outside", std::ios::binary) << "no";

    DataFolder folder(root / "packs");
    EXPECT_TRUE(folder.isUsable());
    const std::vector<uint8_t>* one = folder.find("one");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(std::string(one->begin(), one->end()), "bytes");
    EXPECT_EQ(folder.find("one"), one);  // read once, kept
    EXPECT_EQ(folder.find("dir"), nullptr);
    EXPECT_EQ(folder.find("missing"), nullptr);
    EXPECT_EQ(folder.find("../outside"), nullptr);
    EXPECT_FALSE(DataFolder(root / "nowhere").isUsable());
    std::filesystem::remove_all(root);
}

// ---- The program ------------------------------------------------------------------------------------

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs the runner with the arguments (already quoted for the shell), stdout and stderr together.
RunResult runRunner(const std::string& arguments) {
    const std::string command = std::string("'") + BATTLE_RUNNER_PATH + "' " + arguments + " 2>&1";
    RunResult result;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, count);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Under the sanitizers a report would otherwise pass for an ordinary exit status.
    EXPECT_EQ(result.output.find("Sanitizer"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("runtime error:"), std::string::npos) << result.output;
    return result;
}

class BattleRunnerProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a '/', which would leave the parent directory behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = std::filesystem::temp_directory_path() /
              ("battle_runner_program_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string file(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return "'" + path.string() + "'";
    }

    std::filesystem::path dir;
};

TEST_F(BattleRunnerProgram, HelpDocumentsTheOptionsAndTheKeyScripts) {
    RunResult run = runRunner("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"--round-time", "--rounds", "--p1-keys", "--p2-keys", "--log", "--frames",
                             "--seed", "--digest", "FIRST-LAST: KEYS", "Exit status"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text;
    }
}

TEST_F(BattleRunnerProgram, BadOptionsAndFilesExitWithStatusTwo) {
    const std::string badKeys = file("bad.keys", "0: LT\n7: WHAT\n");
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"extra", "unknown option \"extra\""},
        {"--rounds", "--rounds needs a value"},
        {"--rounds 0", "bad value \"0\" for --rounds"},
        {"--round-time=abc", "bad value \"abc\" for --round-time"},
        {"--frames -5", "bad value \"-5\" for --frames"},
        {"--p1-hp 0", "bad value \"0\" for --p1-hp"},
        // Numbers are read one way everywhere: plain decimal.
        {"--p1-hp 0x10", "bad value \"0x10\" for --p1-hp"},
        {"--frames 0x10", "bad value \"0x10\" for --frames"},
        {"--p2-hp 1e3", "bad value \"1e3\" for --p2-hp"},
        {"--p2-hp inf", "bad value \"inf\" for --p2-hp"},
        {"--p2-hp nan", "bad value \"nan\" for --p2-hp"},
        {"--p1-hp +450", "bad value \"+450\" for --p1-hp"},
        {"--p1-hp 450.", "bad value \"450.\" for --p1-hp"},
        {"--p1-hp ' 450'", "bad value \" 450\" for --p1-hp"},
        {"--quiet=1", "--quiet takes no value"},
        {"--log=", "--log needs a value"},
        {"--p1-keys ''", "--p1-keys needs a value"},
        {"--p1-keys " + badKeys, "bad.keys:2: unknown key \"WHAT\""},
        {"--p2-keys '" + (dir / "absent.keys").string() + "'", "cannot read key script"},
        {"--p2-keys '" + dir.string() + "'", "cannot read key script"},
        {"--data '" + (dir / "nowhere").string() + "'", "no data folder"},
        {"--log '" + (dir / "no" / "such" / "dir.tsv").string() + "'", "cannot write the event log"},
        {"--p2-cpu 1", "bad value \"1\" for --p2-cpu"},
        {"--p2-cpu 0:1", "bad value \"0\" for --p2-cpu"},
        // The local player always takes the host's keys.
        {"--p1-cpu 1:1", "the engine's CPU plays player 2 only"},
        {"--p1-auto --p1-keys " + badKeys, "--p1-auto and --p1-keys both drive player 1; give one"},
        {"--p2-auto --p2-cpu 1:1", "--p2-auto and --p2-cpu both drive player 2; give one"},
        {"--p1-auto=1", "--p1-auto takes no value"},
        {"--seed", "--seed needs a value"},
        {"--seed -1", "bad value \"-1\" for --seed"},
        {"--seed 4294967296", "bad value \"4294967296\" for --seed"},
        {"--seed 12x", "bad value \"12x\" for --seed"},
        {"--digest=yes", "--digest takes no value"},
        {"--p2-cpu 1:1 --cpu-tables " + badKeys, "bad.keys: the file is too short for its header"},
        {"--p2-cpu 1:1 --cpu-tables '" + (dir / "absent.cpuai").string() + "'", "cannot read CPU tables"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        RunResult run = runRunner(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output.rfind("battle_runner: ", 0), 0u) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST_F(BattleRunnerProgram, StopsAtTheFrameLimitAndSaysSo) {
    const std::string log = (dir / "events.tsv").string();
    RunResult run = runRunner("--frames 40 --skip-intro --log '" + log + "'");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("battle 1 of 1: P1 character 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("stopped at the frame limit: battle 1 had not ended after 40 battle frames ("),
              std::string::npos)
        << run.output;
    std::ifstream in(log);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "battle\tstep\tframe\tevent\tvalue\tpayload\ta\tb");
    // Loading is not counted: events come up to the last of the 40 battle frames, none after it.
    int64_t lastFrame = -1;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t first = line.find('\t');
        const size_t second = line.find('\t', first + 1);
        lastFrame = std::max<int64_t>(lastFrame, std::stoll(line.substr(second + 1)));
    }
    EXPECT_GE(lastFrame, 0);
    EXPECT_LE(lastFrame, 39);
}

// A frame limit stops the fight at the same battle frame whatever the loading took, so a limited
// run replays: the same seed and limit give the same digest every run.
TEST_F(BattleRunnerProgram, AFrameLimitedRunGivesTheSameDigestEveryRun) {
    const std::string arguments = "--skip-intro --p1-auto --p2-cpu 2:2 --seed 1 --frames 600 --digest";
    auto digestOf = [](const RunResult& run) {
        const size_t at = run.output.find("event digest: ");
        return at == std::string::npos ? std::string() : run.output.substr(at, 14 + 16);
    };
    const RunResult first = runRunner("--quiet " + arguments);
    ASSERT_EQ(first.status, 1) << first.output;
    EXPECT_NE(first.output.find("had not ended after 600 battle frames"), std::string::npos) << first.output;
    const std::string digest = digestOf(first);
    ASSERT_FALSE(digest.empty()) << first.output;
    for (int run = 0; run < 3; ++run) {
        const RunResult again = runRunner("--quiet " + arguments);
        EXPECT_EQ(digestOf(again), digest) << again.output;
    }
    // Printing each event changes nothing of the limited battle.
    EXPECT_EQ(digestOf(runRunner(arguments)), digest);
}

// The set-up events of each battle in an event log, from frame 0 to the fight's start: the load
// phase's step count depends on the loader threads and the fight on the players' random seeds,
// but these come at the same battle frames every time.
std::vector<std::string> setUpEvents(const std::filesystem::path& log) {
    std::vector<std::string> lines;
    std::string lastDone;
    std::ifstream in(log);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // battle, step, frame, ...: keep the battle and everything from the frame on.
        const size_t firstTab = line.find('\t');
        const size_t secondTab = line.find('\t', firstTab + 1);
        if (firstTab == std::string::npos || secondTab == std::string::npos) continue;
        const std::string battle = line.substr(0, firstTab);
        const std::string rest = line.substr(secondTab + 1);
        if (rest.rfind("-1\t", 0) == 0 || battle == lastDone) continue;
        lines.push_back(battle + "\t" + rest);
        if (rest.find("\tgamesys_battle_start\t") != std::string::npos) lastDone = battle;
    }
    return lines;
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(BattleRunnerProgram, PlaysWholeBattlesToTheirResult) {
    const std::string keys = file("p1.keys", "# tap and hold a few keys\n0: LT\n10-20: 6\n30: S1 SP\n");
    const std::filesystem::path logA = dir / "a.tsv";
    const std::filesystem::path logB = dir / "b.tsv";
    RunResult run = runRunner("--round-time 3 --skip-intro --rounds 2 --p1-keys " + keys + " --log '" +
                              logA.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    // The local side loses a time-up whatever the hit points.
    EXPECT_EQ(countOf(run.output, "gamesys_timeup  value 1"), 2u) << run.output;
    EXPECT_EQ(countOf(run.output, "result of battle "), 2u);
    EXPECT_NE(
        run.output.find("result of battle 2: P2 (side 1) wins by time up in round 1; 0.00 s of 3 s left"),
        std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("summary: 2 of 2 battles played, P1 won 0, P2 won 2, 0 draws, 0 unfinished"),
              std::string::npos)
        << run.output;
    // In queue order: the start before the time-up before the win.
    const size_t start = run.output.find("gamesys_battle_start");
    const size_t timeUp = run.output.find("gamesys_timeup");
    const size_t win = run.output.find("gamesys_win  value 1");
    EXPECT_LT(start, timeUp);
    EXPECT_LT(timeUp, win);
    EXPECT_NE(win, std::string::npos);

    // The same set-up starts the fight at the same frames.
    RunResult again = runRunner("--quiet --round-time 3 --skip-intro --rounds 2 --p1-keys " + keys +
                                " --log '" + logB.string() + "'");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(again.output.find("gamesys_"), std::string::npos) << "--quiet prints no events";
    const std::vector<std::string> eventsA = setUpEvents(logA);
    EXPECT_GT(eventsA.size(), 10u);
    EXPECT_EQ(eventsA, setUpEvents(logB));
}

// One side's row of a battle summary, in the order of its columns.
struct SummaryRow {
    int hits = 0, guarded = 0, airHits = 0, shotHits = 0, damage = 0, cards = 0, specials = 0, shots = 0,
        longestCombo = 0, buffs = 0;
};

// The rows of the first summary in the output; false when there is none.
bool readSummary(const std::string& output, SummaryRow (&rows)[2]) {
    const size_t table = output.find("summary of battle 1:\n");
    if (table == std::string::npos) return false;
    for (int side = 0; side < 2; ++side) {
        const std::string label = "\n  P" + std::to_string(side + 1) + " ";
        const size_t at = output.find(label, table);
        if (at == std::string::npos) return false;
        SummaryRow& r = rows[side];
        if (std::sscanf(output.c_str() + at + label.size(), "%d %d %d %d %d %d %d %d %d %d", &r.hits, &r.guarded,
                        &r.airHits, &r.shotHits, &r.damage, &r.cards, &r.specials, &r.shots, &r.longestCombo,
                        &r.buffs) != 10)
            return false;
    }
    return true;
}

class SampleBattle : public testing::TestWithParam<int> {};

// The battle `make run` plays, the striker (the runner's player) against the shot fighter (the
// engine's CPU), shows the whole rule set for every seed: each side plays a card, a special attack
// is used, a shot hits, a fighter is hit in the air and a buff takes hold, and a knock-out ends it.
TEST_P(SampleBattle, ShowsCardsTheSpecialAShotAnAirHitABuffAndEndsByKnockOut) {
    const RunResult run = runRunner("--p1-auto --p2-cpu 2:2 --seed " + std::to_string(GetParam()));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("battle 1 of 1: P1 character 2 (450 HP) vs P2 character 3 (450 HP)"),
              std::string::npos);
    const size_t ko = run.output.find("gamesys_ko  value ");
    ASSERT_NE(ko, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("gamesys_timeup"), std::string::npos);
    const char side = run.output[ko + std::string("gamesys_ko  value ").size()];
    ASSERT_TRUE(side == '0' || side == '1') << run.output.substr(ko, 40);
    const std::string winner =
        side == '0' ? "P1 (side 0) wins by knock-out in round 1" : "P2 (side 1) wins by knock-out in round 1";
    EXPECT_NE(run.output.find("result of battle 1: " + winner), std::string::npos) << run.output;
    // The event list.
    for (const char* event : {"gamesys_use_card  value 0", "gamesys_use_card  value 1", "evt_damage  value ",
                              "evt_shot_", "buff on P"})
        EXPECT_NE(run.output.find(event), std::string::npos) << event;
    // The summary.
    SummaryRow rows[2];
    ASSERT_TRUE(readSummary(run.output, rows)) << run.output;
    EXPECT_GE(rows[0].cards, 1) << run.output;
    EXPECT_GE(rows[1].cards, 1) << run.output;
    EXPECT_GE(rows[0].specials + rows[1].specials, 1) << run.output;
    EXPECT_GE(rows[0].shotHits + rows[1].shotHits, 1) << run.output;
    EXPECT_GE(rows[0].airHits + rows[1].airHits, 1) << run.output;
    EXPECT_GE(rows[0].buffs + rows[1].buffs, 1) << run.output;
    for (const SummaryRow& row : rows) {
        EXPECT_LE(row.shotHits, row.hits);
        EXPECT_LE(row.airHits, row.hits);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SampleBattle, testing::Range(1, 9));

// The striker's kick plays its camera animation ("002_cam_kick" of its event sequence): seed 1's
// kick starts it with the kick's spark, and it ends on its own some frames later.
TEST_F(BattleRunnerProgram, TheKicksCameraAnimationStartsAndEnds) {
    const RunResult run = runRunner("--p1-auto --p2-cpu 2:2 --seed 1");
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t spark = run.output.find("evt_eff_kick_spark");
    ASSERT_NE(spark, std::string::npos) << run.output;
    const size_t start = run.output.rfind("evt_cameraanim_start  value 0", spark);
    ASSERT_NE(start, std::string::npos) << "no camera animation before the spark\n" << run.output;
    const size_t end = run.output.find("evt_cameraanim_end", start);
    ASSERT_NE(end, std::string::npos) << run.output;
    int startFrame = 0, endFrame = 0;
    ASSERT_EQ(std::sscanf(run.output.c_str() + run.output.rfind("frame", start), "frame %d", &startFrame), 1);
    ASSERT_EQ(std::sscanf(run.output.c_str() + run.output.rfind("frame", end), "frame %d", &endFrame), 1);
    EXPECT_GE(endFrame - startFrame, 20) << "the animation has 24 frames";
    EXPECT_LE(endFrame - startFrame, 30);
}

struct SummaryCase {
    const char* name;
    const char* characters;  // the character options
    const char* keys;        // player 1's key script
    SummaryRow first;        // player 1's row: hits, air hits, shot hits, damage and shots are checked
};

class BattleRunnerSummary : public BattleRunnerProgram, public testing::WithParamInterface<SummaryCase> {};

// Player 1's row of the summary of a short battle against a player 2 without keys.
TEST_P(BattleRunnerSummary, CountsPlayerOnesHitsByKind) {
    const SummaryCase& c = GetParam();
    const RunResult run = runRunner(std::string("--quiet --skip-intro --round-time 8 --p1-record plain --p2-record plain ") +
                                    c.characters + " --p1-keys " + file("p1.keys", c.keys));
    ASSERT_EQ(run.status, 0) << run.output;
    SummaryRow rows[2];
    ASSERT_TRUE(readSummary(run.output, rows)) << run.output;
    EXPECT_EQ(rows[0].hits, c.first.hits) << run.output;
    EXPECT_EQ(rows[0].airHits, c.first.airHits) << run.output;
    EXPECT_EQ(rows[0].shotHits, c.first.shotHits) << run.output;
    EXPECT_EQ(rows[0].damage, c.first.damage) << run.output;
    EXPECT_EQ(rows[0].shots, c.first.shots) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Hits, BattleRunnerSummary,
    testing::Values(
        // A clean hit on a fighter off the floor is an air hit: the striker's launcher (30) is a
        // standing hit, its follow-up (40) an air hit.
        SummaryCase{"AirHits", "--p2-character 2", "0-160: 6\n170: 2+RT\n", SummaryRow{.hits = 2, .airHits = 1, .damage = 70}},
        // A hit landed while the attacker's shot state runs is a shot hit: the shot fighter's bolt
        // (22) hits the striker from afar; its jab (30) in reach is a plain hit.
        SummaryCase{"ShotHits", "--p1-character 3 --p2-character 2", "150: RT\n220-330: 6\n340: LT\n",
                    SummaryRow{.hits = 2, .shotHits = 1, .damage = 52, .shots = 1}}),
    [](const testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

// A fighter launched into the air lands with the light down effect of its fall, once, where it lands
// (a 16-byte position); the shot fighter, launched the same way, reserves no down effect.
TEST_F(BattleRunnerProgram, AKnockDownPostsTheDownEffectWhenTheFighterLands) {
    const std::string keys = file("p1.keys", "0-160: 6\n170: 2+RT\n");
    const RunResult striker = runRunner("--skip-intro --round-time 8 --p1-record plain --p2-record plain "
                                        "--p2-character 2 --p1-keys " + keys);
    ASSERT_EQ(striker.status, 0) << striker.output;
    EXPECT_EQ(countOf(striker.output, "evt_effect_down_light  value 1  payload 16 bytes"), 1u) << striker.output;
    EXPECT_EQ(countOf(striker.output, "evt_effect_down_light  value 0"), 0u) << striker.output;
    EXPECT_EQ(countOf(striker.output, "evt_effect_down_heavy"), 0u) << striker.output;

    const RunResult shotFighter = runRunner("--skip-intro --round-time 8 --p1-record plain --p2-record plain "
                                            "--p2-character 3 --p1-keys " + keys);
    ASSERT_EQ(shotFighter.status, 0) << shotFighter.output;
    EXPECT_EQ(countOf(shotFighter.output, "evt_effect_down"), 0u) << shotFighter.output;
}

// The runner can play both sides; the engine's CPU can play player 2 against a key script.
TEST_F(BattleRunnerProgram, PlaysBothSidesByItselfOrTheCpuAgainstKeys) {
    RunResult both = runRunner("--quiet --round-time 20 --skip-intro --p1-auto --p2-auto --seed 4");
    ASSERT_EQ(both.status, 0) << both.output;
    EXPECT_NE(both.output.find("result of battle 1:"), std::string::npos) << both.output;
    RunResult cpu = runRunner("--quiet --round-time 2 --skip-intro --p2-cpu 2:2");
    ASSERT_EQ(cpu.status, 0) << cpu.output;
    EXPECT_NE(cpu.output.find("result of battle 1:"), std::string::npos) << cpu.output;
}

// A fixed seed fixes the CPU players' choices: two runs print the same digest of the same events.
TEST_F(BattleRunnerProgram, AFixedSeedGivesTheSameEventDigestEveryRun) {
    const std::string arguments = "--quiet --skip-intro --p1-auto --p2-cpu 2:1 --seed 77 --digest";
    RunResult first = runRunner(arguments);
    RunResult second = runRunner(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    const size_t at = first.output.find("event digest: ");
    ASSERT_NE(at, std::string::npos) << first.output;
    const std::string line = first.output.substr(at, first.output.find('\n', at) - at);
    EXPECT_EQ(line.size(), std::string("event digest: ").size() + 16) << line;
    EXPECT_EQ(line.find_first_not_of("0123456789abcdef", 14), std::string::npos) << line;
    EXPECT_NE(second.output.find(line), std::string::npos) << second.output;
    EXPECT_EQ(runRunner("--quiet --skip-intro --round-time 1").output.find("event digest"),
              std::string::npos);
}

TEST_F(BattleRunnerProgram, PrintsPositionsEveryFewFramesAndAtEachRoundEnd) {
    RunResult run = runRunner("--quiet --round-time 1 --skip-intro --positions 20");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("frame      0  positions  P1 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("frame     20  positions  P1 "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("frame     10  positions"), std::string::npos) << run.output;
    const size_t result = run.output.find("result of battle 1:");
    const size_t roundEnd = run.output.find("positions at the end of round 1: P1 ");
    ASSERT_NE(result, std::string::npos) << run.output;
    EXPECT_GT(roundEnd, result) << run.output;
    EXPECT_NE(roundEnd, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("positions at the end of round 1", roundEnd + 1), std::string::npos)
        << "each round ends once: " << run.output;
    // The host sees where the fighters stand: the start positions on either side of the origin.
    EXPECT_NE(run.output.find("P1 (-1.000, 0.000, 0.000)"), std::string::npos) << run.output;

    RunResult bad = runRunner("--positions 0");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("bad value \"0\" for --positions"), std::string::npos) << bad.output;
    RunResult none = runRunner("--quiet --round-time 1 --skip-intro");
    EXPECT_EQ(none.output.find("positions"), std::string::npos) << none.output;
}

// Damaged data says so: a pack the engine refuses ends the run at once with status 2 and its name;
// a record left out of a pack is named with its type and why, and the battle goes on without it.
TEST_F(BattleRunnerProgram, DamagedPacksAreNamed) {
    const std::string pack = "packfile/002/chrcmn002";
    struct Case {
        const char* what;
        void (*damage)(std::vector<char>&);
        int status;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"empty",
         [](std::vector<char>& bytes) { bytes.clear(); },
         2,
         {"battle_runner: pack \"" + pack + "\" refused: ", "the file in the data folder is empty"}},
        {"garbage",
         [](std::vector<char>& bytes) { bytes.assign(500, 'x'); },
         2,
         {"battle_runner: pack \"" + pack + "\" refused: not a pack file (500 bytes"}},
        // Two bits in the middle of the character's motion record.
        {"flipped bits",
         [](std::vector<char>& bytes) {
             bytes[bytes.size() / 2] ^= 0x10;
             bytes[bytes.size() / 2 + 1] ^= 0x01;
         },
         0,
         {"warning: pack \"" + pack + "\": record \"", "\" (MHD) skipped: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path data = dir / "data";
        std::filesystem::remove_all(data);
        std::filesystem::copy(BATTLE_DATA_DIR, data, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = data / pack;
        std::vector<char> bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ASSERT_GT(bytes.size(), 100u);
        c.damage(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), std::streamsize(bytes.size()));

        const auto start = std::chrono::steady_clock::now();
        RunResult run = runRunner("--quiet --round-time 2 --skip-intro --data '" + data.string() + "'");
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(run.status, c.status) << run.output;
        for (const std::string& message : c.messages) {
            EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
        }
        // A failed list ends the load at once instead of waiting out the frame limit.
        if (c.status == 2) {
            EXPECT_LT(elapsed, std::chrono::seconds(5));
        }
    }
}

}  // namespace
