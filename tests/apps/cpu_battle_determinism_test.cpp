// The same CPU-against-CPU battle with the same fixed seed, on two fresh engines one after the
// other, gives the same event stream; the battle runner's golden digest (check_digest.cmake) checks
// the same across separately built binaries. Regenerate that golden file after a data change with
//   cmake --build <build dir> --target update_golden_digest
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/battle_runner_host.h"
#include "tools/datatool/cpu_ai_writer.h"

namespace {

using BattleRunner::BattleSetup;
using BattleRunner::DataFolder;
using BattleRunner::EventDigest;
using BattleRunner::EventRecord;
using BattleRunner::Host;

constexpr int64_t kStepLimit = 20000;

struct BattleRun {
    std::string digest;
    size_t events = 0;
    bool finished = false;
    int winner = -1;
};

std::vector<uint8_t> sampleCpuTables() {
    std::ifstream in(std::filesystem::path(BATTLE_DATA_DIR) / "cpuai" / "sample.cpuai", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One battle on a fresh engine: P1 by the CPU with 1:1, P2 with 2:1, from the round's start.
BattleRun playCpuBattle(std::optional<uint32_t> seed) {
    DataFolder data(BATTLE_DATA_DIR);
    const std::vector<uint8_t> tables = sampleCpuTables();
    datatool::CpuAiTablesView view;
    EXPECT_EQ(datatool::readCpuAiTables(tables, view), "");

    BattleRun run;
    EventDigest digest;
    Host host(data, seed);
    datatool::handCpuAiTablesTo(view, BattleCoreSetCpuAiTable, BattleCoreSetCpuAiManagementTable,
                                BattleCoreSetCpuAiActionTable, BattleCoreSetCpuAiParameters);
    if (!host.initialise(kStepLimit)) {
        ADD_FAILURE() << "the common battle data did not load";
        return run;
    }
    host.eventSink = [&](const EventRecord& event) {
        digest.add(event);
        ++run.events;
    };
    BattleSetup setup;
    setup.mode = BattleRunner::kModeBattleWithoutIntro;
    for (int side = 0; side < 2; ++side) {
        setup.cpu[side] = true;
        setup.cpuGroup[side] = side + 1;
        setup.cpuActionSet[side] = 1;
    }
    host.startBattle(setup, nullptr, nullptr);
    for (int64_t step = 0; step < kStepLimit && !host.finished(); ++step) host.advance(true);
    host.eventSink = nullptr;
    run.digest = digest.text();
    run.finished = host.finished();
    run.winner = host.state().winner;
    return run;
}

TEST(CpuBattleDeterminism, TheSameSeedGivesTheSameEventStreamOnAFreshEngine) {
    const BattleRun first = playCpuBattle(20240601u);
    const BattleRun second = playCpuBattle(20240601u);
    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(second.finished);
    EXPECT_GT(first.events, 10u);
    EXPECT_EQ(first.events, second.events);
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_EQ(first.winner, second.winner);
}

TEST(EventDigest, IsFnv1aOverFrameNameValueAndPayload) {
    EventDigest empty;
    EXPECT_EQ(empty.value(), EventDigest::kOffsetBasis);
    EXPECT_EQ(empty.text(), "cbf29ce484222325");

    EventRecord event;
    event.frame = 3;
    event.name = "gamesys_ko";
    event.value = 1;
    event.payload = {0x02, 0x00, 0x00, 0x00};
    // The same bytes through a plain FNV-1a: frame (8), name and its zero, value (4), size (4), payload.
    const std::string bytes = std::string("\x03\0\0\0\0\0\0\0", 8) + event.name +
                              std::string("\0\x01\0\0\0\x04\0\0\0\x02\0\0\0", 13);
    uint64_t expected = EventDigest::kOffsetBasis;
    for (char byte : bytes) expected = (expected ^ static_cast<uint8_t>(byte)) * EventDigest::kPrime;
    EventDigest digest;
    digest.add(event);
    EXPECT_EQ(digest.value(), expected);
    EXPECT_EQ(digest.text().size(), 16u);

    // Each field counts: a change anywhere changes the digest.
    const auto digestOf = [](const EventRecord& record) {
        EventDigest d;
        d.add(record);
        return d.value();
    };
    EventRecord other = event;
    other.frame = 4;
    EXPECT_NE(digestOf(other), digest.value());
    other = event;
    other.value = 2;
    EXPECT_NE(digestOf(other), digest.value());
    other = event;
    other.payload.back() = 1;
    EXPECT_NE(digestOf(other), digest.value());
    // The name's end is part of the stream: "ab" + "c..." is not "abc" + "...".
    EventRecord a;
    a.name = "ab";
    a.payload = {'c'};
    EventRecord b;
    b.name = "abc";
    EXPECT_NE(digestOf(a), digestOf(b));
}

}  // namespace
