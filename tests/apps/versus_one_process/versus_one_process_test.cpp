// One versus battle inside one process: two copies of the engine, each loaded with dlmopen into a
// link-map namespace of its own (so each has its own singletons and C-interface state), driven
// through the C entry points of its copy and joined by an in-memory byte pair. The battle is the
// one the two-runner test plays: the same set-up, seed and key scripts.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "apps/battle_runner_engine.h"
#include "apps/battle_runner_host.h"
#include "apps/battle_runner_keys.h"
#include "apps/battle_runner_versus.h"
#include "battle_core.h"

namespace {

using namespace BattleRunner;

// One copy of the engine module in a namespace of its own, and the table of its entry points.
class EngineCopy {
public:
    // Null with the loader's reason when the copy cannot be loaded or lacks an entry point.
    static std::unique_ptr<EngineCopy> load(const char* path, std::string& why) {
        void* handle = dlmopen(LM_ID_NEWLM, path, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            why = dlerror();
            return nullptr;
        }
        const char* missing = nullptr;
        const EngineEntries entries =
            EngineEntries::resolve([handle](const char* name) { return dlsym(handle, name); }, &missing);
        if (missing) {
            why = std::string("no entry point ") + missing;
            dlclose(handle);
            return nullptr;
        }
        return std::unique_ptr<EngineCopy>(new EngineCopy(handle, entries));
    }

    // The copy stays mapped: its worker threads and exit handlers may still run when the test ends.
    ~EngineCopy() = default;

    const EngineEntries& entries() const { return entries_; }
    void* handle() const { return handle_; }

private:
    EngineCopy(void* handle, const EngineEntries& entries) : handle_(handle), entries_(entries) {}

    void* handle_;
    EngineEntries entries_;
};

// Two ends of a byte stream: what one end sends, the other receives, in order. Reads are cut to a
// repeating pattern of sizes, so frames arrive split and merged as over a socket; an end reports
// the link gone once its peer has closed and every byte sent before has been read.
class MemoryPair {
public:
    class End {
    public:
        BattleCoreNetworkTransport transport() {
            BattleCoreNetworkTransport transport{};
            transport.context = this;
            transport.send = [](void* context, const void* bytes, int length) {
                End& end = self(context);
                if (end.closed_ || end.peer_->closed_ || length < 0) return 0;
                const auto* data = static_cast<const uint8_t*>(bytes);
                end.peer_->inbound_.insert(end.peer_->inbound_.end(), data, data + length);
                return 1;
            };
            transport.receive = [](void* context, void* buffer, int capacity) {
                End& end = self(context);
                const size_t cut = kReadSizes[end.reads_++ % std::size(kReadSizes)];
                const size_t count =
                    std::min({end.inbound_.size(), static_cast<size_t>(std::max(capacity, 0)), cut});
                std::copy_n(end.inbound_.begin(), count, static_cast<uint8_t*>(buffer));
                end.inbound_.erase(end.inbound_.begin(),
                                   end.inbound_.begin() + static_cast<ptrdiff_t>(count));
                return static_cast<int>(count);
            };
            transport.update = [](void* context) {
                const End& end = self(context);
                return end.closed_ || (end.peer_->closed_ && end.inbound_.empty()) ? 2 : 1;
            };
            transport.close = [](void* context) { self(context).closed_ = true; };
            return transport;
        }

    private:
        friend class MemoryPair;
        static constexpr size_t kReadSizes[] = {1, 5, 64, 3, 4096, 2, 700, 9};
        static End& self(void* context) { return *static_cast<End*>(context); }

        End* peer_ = nullptr;
        std::deque<uint8_t> inbound_;
        size_t reads_ = 0;
        bool closed_ = false;
    };

    MemoryPair() {
        ends_[0].peer_ = &ends_[1];
        ends_[1].peer_ = &ends_[0];
    }
    MemoryPair(const MemoryPair&) = delete;
    MemoryPair& operator=(const MemoryPair&) = delete;

    End& end(int index) { return ends_[index]; }

private:
    End ends_[2];
};

KeyScript readKeys(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    std::optional<KeyScript> script = KeyScript::parse(text, why);
    if (!script) ADD_FAILURE() << path << ": " << why;
    return script.value_or(KeyScript{});
}

// The two-process test's battle: seed 7, round time 10 s, character 2 on both sides.
constexpr uint32_t kSeed = 7;
constexpr std::chrono::seconds kLoadingTimeLimit{30};
constexpr std::chrono::seconds kBattleTimeLimit{120};
constexpr int64_t kFrameLimit = 20000;

// Two copies of the engine, each with its host and side, on the two-runner test's set-up; the sides
// are made but not started.
class VersusOneProcess : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        for (auto& copy : copies) {
            copy = EngineCopy::load(BATTLE_ENGINE_MODULE, why);
            ASSERT_TRUE(copy) << "loading the engine module: " << why;
        }
        setup.roundSeconds = 10;
        setup.characterId[0] = 2;
        setup.characterId[1] = 2;
        keys[0] = readKeys(BATTLE_RUNNER_DATA "/versus_p1.keys");
        keys[1] = readKeys(BATTLE_RUNNER_DATA "/versus_p2.keys");
        for (int side = 0; side < 2; ++side) {
            hosts[side].emplace(data[side], kSeed, copies[side]->entries());
            hosts[side]->setPaced(false);
            ASSERT_TRUE(hosts[side]->initialise(INT64_MAX, kLoadingTimeLimit)) << "side " << side;
        }
        sides[0].emplace(*hosts[0], VersusRole::Host);
        sides[1].emplace(*hosts[1], VersusRole::Join);
    }

    std::unique_ptr<EngineCopy> copies[2];
    BattleSetup setup;
    KeyScript keys[2];
    DataFolder data[2] = {DataFolder(BATTLE_DATA_DIR), DataFolder(BATTLE_DATA_DIR)};
    MemoryPair pair;
    std::optional<Host> hosts[2];
    std::optional<VersusSide> sides[2];
};

TEST_F(VersusOneProcess, TwoEngineCopiesPlayTheSameBattleOverAnInMemoryPair) {
    ASSERT_NE(copies[0]->handle(), copies[1]->handle());
    // Separate copies: the same entry point lies at two addresses.
    ASSERT_NE(reinterpret_cast<void*>(copies[0]->entries().EngineCreate),
              reinterpret_cast<void*>(copies[1]->entries().EngineCreate));
    for (int side = 0; side < 2; ++side) sides[side]->start(setup, pair.end(side).transport(), &keys[side]);

    // Both sides step in turn in this thread; one that has ended closes its link as the runner does.
    const auto start = std::chrono::steady_clock::now();
    bool finished[2] = {false, false};
    while (!finished[0] || !finished[1]) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, kBattleTimeLimit)
            << "the battle did not end in time";
        for (int side = 0; side < 2; ++side) {
            if (finished[side]) continue;
            ASSERT_LT(hosts[side]->frame() + 1, kFrameLimit) << "side " << side << " ran out of frames";
            sides[side]->step();
            if (sides[side]->over()) {
                sides[side]->finish();
                finished[side] = true;
            }
        }
    }

    for (int side = 0; side < 2; ++side) {
        EXPECT_FALSE(hosts[side]->refusedPack()) << "side " << side;
        EXPECT_FALSE(sides[side]->linkClosed()) << "side " << side << " lost the link";
        EXPECT_GT(sides[side]->trace().frames(), 0) << "side " << side;
    }
    EXPECT_EQ(sides[0]->trace().text(), sides[1]->trace().text());
    EXPECT_EQ(sides[0]->events().text(), sides[1]->events().text());
    // Two runner processes step at their own pace, so their battle changes with the steps one
    // waits for the other's keys (the sender then looks ahead with the keys it last read); stepped
    // in turn in one thread, the two copies step in the same order on every run, so this battle
    // is always the same and its digests are kept like the CPU battle's.
    const std::string digests = "fight trace digest: " + sides[0]->trace().text() +
                                "\nevent digest: " + sides[0]->events().text() + "\n";
    if (std::getenv("BATTLE_UPDATE_GOLDEN")) {
        std::ofstream(BATTLE_VERSUS_GOLDEN, std::ios::binary) << digests;
        std::printf("wrote %s", digests.c_str());
    } else {
        std::ifstream in(BATTLE_VERSUS_GOLDEN, std::ios::binary);
        const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(digests, golden) << "the versus battle differs from " BATTLE_VERSUS_GOLDEN
                                      "; if the battle data changed on purpose, regenerate it: "
                                      "cmake --build <build dir> --target update_golden_digest";
    }
}

// When each side's host restarts the mode for the rematch: the join side's host some steps ahead
// (its battle-2 record is sent, and taken by the host side's engine, still stepping its finished
// battle, before that side restarts), or both on the same step with their rematch answers crossing.
struct RematchCase {
    const char* name;
    int hostLag;  // steps both sides take between the join side's restart and the host side's
};

class RematchTest : public VersusOneProcess, public ::testing::WithParamInterface<RematchCase> {
protected:
    // Steps both sides in turn until both are over (a side already over waits); false on a limit.
    ::testing::AssertionResult playOut(const char* what) {
        const auto start = std::chrono::steady_clock::now();
        while (!sides[0]->over() || !sides[1]->over()) {
            if (std::chrono::steady_clock::now() - start > kBattleTimeLimit)
                return ::testing::AssertionFailure() << what << " did not end in time";
            for (int side = 0; side < 2; ++side) {
                if (sides[side]->over()) continue;
                if (hosts[side]->frame() + 1 >= kFrameLimit)
                    return ::testing::AssertionFailure() << what << ": side " << side << " ran out of frames";
                sides[side]->step();
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// Battle 2 of a rematch is played and decided on both sides, with equal fight traces, however the
// two hosts' restarts fall.
TEST_P(RematchTest, BattleTwoIsPlayedAndDecidedOnBothSides) {
    for (int side = 0; side < 2; ++side) {
        sides[side]->wantRematch(true);
        sides[side]->start(setup, pair.end(side).transport(), &keys[side]);
    }
    ASSERT_TRUE(playOut("battle 1"));
    for (int side = 0; side < 2; ++side) {
        ASSERT_TRUE(sides[side]->result().known) << "side " << side << " saw no match end";
        ASSERT_FALSE(sides[side]->linkClosed()) << "side " << side;
    }
    EXPECT_EQ(sides[0]->trace().text(), sides[1]->trace().text());

    for (int side = 0; side < 2; ++side) sides[side]->wantRematch(false);
    sides[1]->restart();
    for (int step = 0; step < GetParam().hostLag; ++step) {
        sides[1]->step();
        sides[0]->step();
    }
    sides[0]->restart();
    ASSERT_TRUE(playOut("battle 2"));
    for (int side = 0; side < 2; ++side) {
        EXPECT_FALSE(hosts[side]->refusedPack()) << "side " << side;
        EXPECT_GT(sides[side]->trace().frames(), 0) << "side " << side << " fought no battle 2";
        ASSERT_TRUE(sides[side]->result().known) << "side " << side << " did not decide battle 2";
    }
    EXPECT_EQ(sides[0]->trace().text(), sides[1]->trace().text());
    EXPECT_EQ(sides[0]->result().winner, sides[1]->result().winner);
    for (int side = 0; side < 2; ++side) sides[side]->finish();
}

INSTANTIATE_TEST_SUITE_P(Restarts, RematchTest,
                         ::testing::Values(RematchCase{"JoinSideRestartsAndSendsItsRecordFirst", 12},
                                           RematchCase{"BothRestartOnTheSameStep", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the peer stops being stepped: before its first step (side 0 waits for its record), or once
// it has begun loading (side 0 waits for its load).
enum class PeerStops { BeforeItsRecord, WhileLoading };

struct SilentPeerCase {
    const char* name;
    PeerStops stops;
};

class SilentPeerTest : public VersusOneProcess, public ::testing::WithParamInterface<SilentPeerCase> {};

// A peer that goes silent without closing the link: the waiting side's bound (1 s here) runs out,
// it hears status 99 and finishes without a result, well within 2 s of the peer's last step.
TEST_P(SilentPeerTest, TheWaitingSideReportsTheClosedLinkAndFinishes) {
    copies[0]->entries().NetworkSetWaitLimit(1000);
    bool peerLoading = false;
    sides[0]->start(setup, pair.end(0).transport(), &keys[0]);
    sides[1]->start(setup, pair.end(1).transport(), &keys[1], [&](const EventRecord& event) {
        if (event.name == "gamesys_load_character_start") peerLoading = true;
    });

    const auto start = std::chrono::steady_clock::now();
    bool peerStepped = GetParam().stops != PeerStops::BeforeItsRecord;
    auto lastPeerStep = std::chrono::steady_clock::now();
    while (!sides[0]->over()) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, kBattleTimeLimit) << "side 0 did not end";
        sides[0]->step();
        if (!peerStepped) continue;
        if (GetParam().stops == PeerStops::WhileLoading && peerLoading) {
            peerStepped = false;
            continue;
        }
        sides[1]->step();
        lastPeerStep = std::chrono::steady_clock::now();
    }
    const auto waited = std::chrono::steady_clock::now() - lastPeerStep;
    EXPECT_TRUE(sides[0]->linkClosed()) << "side 0 finished without hearing status 99";
    EXPECT_LT(waited, std::chrono::seconds(2));
    if (GetParam().stops == PeerStops::WhileLoading) {
        EXPECT_EQ(sides[0]->trace().frames(), 0) << "no fight before the peer has loaded";
    }
    sides[0]->finish();
    sides[1]->finish();
    copies[0]->entries().NetworkSetWaitLimit(0);
}

INSTANTIATE_TEST_SUITE_P(Waits, SilentPeerTest,
                         ::testing::Values(SilentPeerCase{"BeforeItsRecord", PeerStops::BeforeItsRecord},
                                           SilentPeerCase{"WhileLoading", PeerStops::WhileLoading}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
