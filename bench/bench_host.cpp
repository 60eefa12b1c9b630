// The battle host's own work per engine step, against a fake engine (no battle runs):
//   BM_HostStep/E/M    OnFrameBegin (touch input, then UpdateEntries for two entries), E engine
//                      events through OnEvent into the event hub (E = 0, 10, 50), OnFrameEnd with an
//                      idle resource loop; M = 1 the local fighter records, M = 2 the opponent replays.
//                      Counters: ns_per_step, allocs_per_step (heap allocations of the timed steps).
//   BM_ToRecordText, BM_FromRecordText
//                      a controller whose record text is near the 1,000,000-byte upload limit
//                      (ms_per_call, and record_bytes).
//   BM_ChooseClip      one choice over the most clips a controller keeps (us_per_call).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_new_counter.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/owned_unit_model.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/runtime.h"

namespace {

// Builds a two-fighter battle host on a table of stub engine functions and times its work around a
// step, then times a controller's record text and its clip choice. HostBench installs the stubs,
// creates the bridge, links entries, proxies and one controller, and undoes this in its
// destructor. makeClip supplies the clips of every benchmark from fixed seeds, so runs see the
// same data. Heap allocations are counted through process-wide variables switched on only around
// the timed steps.
constexpr int kStatusFlags = 64;
// Static storage, because fakeStatusFlags hands out a pointer into it; both players read the same
// 64 bytes.
std::array<unsigned char, kStatusFlags> g_flags{};

// The few entry points a step reaches; every other one is the library's (no engine: nothing).
const unsigned char* fakeStatusFlags(int, int* count) {
    *count = kStatusFlags;
    return g_flags.data();
}
float fakeMotionValue(int player) {
    // Player 0 reads 0.0 and player 1 reads 0.5, so the two sides differ.
    return static_cast<float>(player) * 0.5f;
}
int fakeComboDamage(int) {
    return 7;
}
void fakeCpuControl(int, int) {}
// Writes every output before returning, so a caller that reads them after the -1 finds zeros and a
// null name, not leftovers.
int fakePoll(int* type, const char** name, int* flags) {
    *type = 0;
    *name = nullptr;
    *flags = 0;
    return -1;
}

BattleCoreEntryPoints fakeTable() {
    // A local copy: the five overrides change only the table that is returned.
    BattleCoreEntryPoints table = BattleCoreNative::Library();
    table.PlayerGetStatusFlags = &fakeStatusFlags;
    table.PlayerGetMotionValue = &fakeMotionValue;
    table.PlayerGetComboDamage = &fakeComboDamage;
    table.PlayerSetCpuControl = &fakeCpuControl;
    table.PollResourceRequest = &fakePoll;
    return table;
}

// Takes the generator by reference, so successive calls continue one sequence and give different
// clips; passing a copy would repeat the same clip.
std::shared_ptr<AutoClip> makeClip(std::mt19937& random, int samples) {
    auto clip = std::make_shared<AutoClip>();
    clip->Situation = std::make_shared<AutoSituation>();
    for (int f = 0; f < kStatusFlags; ++f) {
        clip->Situation->OwnFlags.push_back((random() & 1) != 0);
        clip->Situation->OpponentFlags.push_back((random() & 1) != 0);
    }
    clip->Situation->MotionValue = static_cast<float>(random() % 1000) / 100.0f;
    float time = 0.0f;
    for (int s = 0; s < samples; ++s) {
        AutoSample sample;
        // The mask keeps the low 22 bits, so the value stays between 0 and 4194303 and never turns
        // negative in the cast.
        sample.Input = static_cast<int32_t>(random() & 0x3FFFFF);
        sample.StartFrame = static_cast<int32_t>(time * 60.0f);
        // 1 to 20 frames, so no sample has a zero duration.
        sample.Frames = 1 + static_cast<int32_t>(random() % 20);
        sample.StartTime = time;
        sample.Duration = static_cast<float>(sample.Frames) / 60.0f;
        // Copied by value: the next line changes this sample's motion value (0 to about 142.3) and
        // leaves the clip's own (below 10) alone, while the flags stay equal across the clip.
        sample.Situation = *clip->Situation;
        sample.Situation.MotionValue = static_cast<float>(random() % 997) / 7.0f;
        // Leaves a gap of 0 to 9 frames after the sample. A first sample of 5 frames and a gap of
        // 3 put the next start at 8/60 = 0.133 s, so samples never overlap.
        time += sample.Duration + static_cast<float>(random() % 10) / 60.0f;
        clip->Samples.push_back(std::move(sample));
    }
    // Comes after the loop so that it works on the full sample list.
    clip->UpdateWeight();
    return clip;
}

struct HostBench {
    // Declared first, so it is built before the other members and destroyed after them.
    platform::Runtime runtime;
    BattleCoreEntryPoints table = fakeTable();
    BattlePlayerControllers match;
    std::shared_ptr<FighterAutoController> recorder = std::make_shared<FighterAutoController>();
    std::shared_ptr<FighterAutoController> replayer = std::make_shared<FighterAutoController>();
    BattleEventSubscription listener;
    std::vector<std::string> events;

    // kRecord puts the recorder on entry 0; any other mode puts the replayer on entry 1. The other
    // entry's unit is given no controller here.
    explicit HostBench(int32_t mode) {
        // Installed before the bridge exists, so an engine call made during set-up already reaches
        // the stubs.
        BattleCoreNative::Install(table);
        BattleNativeBridge::CreateInstance(
            platform::PrimitivePrefab::Line(),
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Sphere),
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cylinder),
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cube));
        std::mt19937 random(7);
        for (int i = 0; i < 2; ++i) {
            auto entry = std::make_shared<BattlePlayerEntry>();
            entry->set_PlayerIndex(i);
            entry->set_Unit(std::make_shared<OwnedUnitModel>());
            entry->set_CpuStrength(0.5f);
            match.Entries.push_back(entry);
        }
        // Raw pointers, valid because match.Entries owns both entries; the links wait until the
        // loop has created the two.
        match.Entries[0]->set_Opponent(match.Entries[1].get());
        match.Entries[1]->set_Opponent(match.Entries[0].get());
        const int active = mode == FighterAutoController::kRecord ? 0 : 1;
        // A reference to the member, so the clips land in the controller HostBench keeps.
        auto& controller = mode == FighterAutoController::kRecord ? recorder : replayer;
        // Stops one short of the maximum, which leaves a place free for one more clip.
        for (int c = 0; c + 1 < FighterAutoController::MaxClipCount(); ++c)
            controller->Clips.push_back(makeClip(random, 12));
        match.Entries[static_cast<std::size_t>(active)]->get_Unit()->get_AutoController().set_Value(
            controller);
        for (int i = 0; i < 2; ++i) {
            match.Entries[static_cast<std::size_t>(i)]->Setup();
            match.Entries[static_cast<std::size_t>(i)]->SetProxy(std::make_shared<BattlePlayerProxy>(i));
        }
        controller->set_Mode(mode);
        match.set_IsRunning(true);
        // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing,
        // so releasing it never deletes the member match. In exchange match must outlive its use
        // by the bridge, which is why Shutdown runs in the destructor body, before members are
        // destroyed.
        BattleNativeBridge::get_Instance()->set_PlayerControllers(
            std::shared_ptr<BattlePlayerControllers>(std::shared_ptr<void>(), &match));
        // Events the scene's listeners would hear, and some nobody listens to.
        listener = BattleEventHub::get_Instance().Subscribe("evt_hit", [](int, const void*, int) {});
        for (const char* name : {"evt_hit", "evt_se", "gamesys_battle_start", "evt_camera", "evt_effect"})
            events.emplace_back(name);
        runtime.tick(1.0f / 60.0f);
    }
    ~HostBench() {
        listener.Dispose();
        // Before Restore, so engine calls made while the bridge shuts down still go to the stubs.
        BattleNativeBridge::Shutdown();
        BattleCoreNative::Restore();
    }

    void step(int eventCount) {
        BattleNativeBridge& host = *BattleNativeBridge::get_Instance();
        // The player holds one input, so the recording extends its sample in place.
        host.get_TouchInput().AddInputBits(0x400);
        host.OnFrameBegin();
        const int32_t payload = 3;
        // Cycles through the five names: 10 events send evt_hit, the one name subscribed here,
        // twice, and 50 send it ten times.
        for (int e = 0; e < eventCount; ++e)
            host.OnEvent(events[static_cast<std::size_t>(e) % events.size()], 0, &payload, sizeof payload, 0,
                         0);
        host.OnFrameEnd();
    }
};

void BM_HostStep(benchmark::State& state) {
    const int eventCount = static_cast<int>(state.range(0));
    HostBench bench(static_cast<int32_t>(state.range(1)));
    // 120 untimed steps let buffers grow and first-use work finish before anything is counted.
    for (int warm = 0; warm < 120; ++warm) bench.step(eventCount);
    int64_t steps = 0;
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        bench.step(eventCount);
        ++steps;
    }
    // Switched off before the counters are filled in, since adding those can allocate too.
    bench::g_newCounting = false;
    // kIsRate divides by the elapsed seconds and kInvert flips the result. 1000 steps in 0.002 s:
    // 0.000001 / 0.002 = 0.0005, inverted 2000 ns per step.
    state.counters["ns_per_step"] = benchmark::Counter(
        static_cast<double>(steps) * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = static_cast<double>(bench::g_newAllocations.load()) /
                                        static_cast<double>(std::max<int64_t>(1, steps));
}
BENCHMARK(BM_HostStep)
    ->ArgsProduct({{0, 10, 50}, {FighterAutoController::kRecord, FighterAutoController::kReplay}});

std::unique_ptr<FighterAutoController> largeController() {
    auto controller = std::make_unique<FighterAutoController>();
    controller->set_Key("fighter_2002_3");
    std::mt19937 random(11);
    // Measures the whole text again after each batch of five clips, so the result passes 950,000
    // bytes by no more than one batch adds. Callers run this outside their timed loop.
    while (controller->ToRecordText().size() < 950000) {
        for (int i = 0; i < 5; ++i) controller->Clips.push_back(makeClip(random, 40));
    }
    return controller;
}

void BM_ToRecordText(benchmark::State& state) {
    platform::Runtime runtime;
    const auto controller = largeController();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = controller->ToRecordText().size();
    state.counters["record_bytes"] = static_cast<double>(bytes);
    // Same inversion with 1e-3: 200 calls in 1 s give 0.2, inverted 5 ms.
    state.counters["ms_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ToRecordText)->Unit(benchmark::kMillisecond);

void BM_FromRecordText(benchmark::State& state) {
    platform::Runtime runtime;
    const std::string text = largeController()->ToRecordText();
    std::size_t clips = 0;
    for (auto _ : state) {
        const auto loaded = FighterAutoController::FromRecordText(text);
        clips = loaded ? loaded->Clips.size() : 0;
    }
    // A null or clipless result would otherwise show up as a very fast load.
    if (clips == 0) state.SkipWithError("the record did not load");
    state.counters["record_bytes"] = static_cast<double>(text.size());
    state.counters["ms_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FromRecordText)->Unit(benchmark::kMillisecond);

void BM_ChooseClip(benchmark::State& state) {
    FighterAutoController controller;
    std::mt19937 random(5);
    // Fills to the maximum, unlike HostBench, since nothing is recorded here.
    for (int c = 0; c < FighterAutoController::MaxClipCount(); ++c)
        controller.Clips.push_back(makeClip(random, 12));
    // Drawn after the stored clips from the same sequence; the situation is copied out of a
    // one-sample clip that is dropped at once.
    controller.set_Situation(std::make_shared<AutoSituation>(*makeClip(random, 1)->Situation));
    for (auto _ : state) {
        controller.ChooseClip();
        benchmark::DoNotOptimize(controller.get_ChosenClip());
    }
    state.counters["clips"] = static_cast<double>(controller.Clips.size());
    state.counters["us_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChooseClip);

}  // namespace

BENCHMARK_MAIN();
