// The motion head of one fighter, single thread: microseconds per update of a tree of six states
// (the root and five sub-states, each running its tick handler) with a frame function, the collection
// step queued after every update as the battle does; and the Lua heap of a script that allocates a
// table in every tick over 10,000 updates, which the collection steps keep under a fixed bound.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/motion_head_data.h"
#include "fighter/motion/script_engine.h"
#include "tools/datatool/mhd_writer.h"

namespace {

constexpr int kSubStates = 5;
constexpr int kHeapUpdates = 10000;
// The heap bound of the allocating script: its live data is a few kilobytes.
constexpr std::size_t kHeapBound = 1u << 20;

const char* const kScript = R"(
script = {}
function script.hdrOnTick___common_script__()
    SetInitShift("stand")
    RegisterFrameFunc("count")
end
function script.subfunc_count(speed)
    SetGlobal("frames", (GetGlobal("frames") or 0) + speed)
end
function script.hdrOnEnter_stand()
    for i = 1, 5 do CreateSub("part", false) end
end
function script.hdrOnTick_stand()
    if CheckFrame(30) then SetLocal("mark", GetFrame()) end
    if IsLastFrame() then Shift("stand") end
end
function script.hdrOnTick_part()
    local frame = GetFrame()
    if frame > 100 and not IsShiftReserved() then SetLocal("late", true) end
    if IsLastFrame() then Shift("part") end
end
function script.hdrOnTick_churn()
    main.last = { GetFrame(), GetAbsFrame(), GetMyID(), "frame" .. GetFrameInt() }
end
)";

std::shared_ptr<CharacterMotHeadDataFileHandle> motionData() {
    datatool::MhdSource source;
    source.text = kScript;
    for (const char* name : {"stand", "part", "churn"}) {
        datatool::MhdHeader header;
        header.name = name;
        header.length = 600;
        header.handlers = datatool::MhdHandlers::kBoth;
        source.headers.push_back(header);
    }
    const std::vector<uint8_t> bytes = datatool::writeMotionHead(source);
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    auto file = std::make_shared<CharacterMotHeadDataFileHandle>();
    file->attach(copy, bytes.size());
    file->setState(vesk::ResourceData::kLoaded);
    return file;
}

struct Fighter {
    Fighter() : head(4) {
        head.setDefaultScriptName("main");
        head.loadScript("main", CharacterMotHeadResourceHandle(motionData()), nullptr);
        args.position = position;
        args.rotation = rotation;
    }
    void update(bool collect = true) {
        head.update(args, &result, 1.0f);
        if (collect) head.requestGarbageStep();
    }

    CharacterMotHead head;
    float position[3] = {};
    float rotation[3] = {};
    CharacterMotHead::UpdateArgs args;
    CharacterMotHead::UpdateResult result;
};

// Argument 1: with the collection step queued after every update.
void BM_MotionHeadUpdate(benchmark::State& state) {
    const bool collect = state.range(0) != 0;
    Fighter fighter;
    fighter.update();
    if (fighter.head.stateCount() != 1 + kSubStates) {
        state.SkipWithError("the tree did not grow to six states");
    }
    for (auto _ : state) {
        fighter.update(collect);
        benchmark::DoNotOptimize(fighter.result);
    }
    fighter.head.engine().waitForGarbageStep();
    state.counters["states"] = static_cast<double>(fighter.head.stateCount());
    state.counters["errors"] = static_cast<double>(fighter.head.engine().errorCount());
}
BENCHMARK(BM_MotionHeadUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MotionHeadHeapOfAnAllocatingScript(benchmark::State& state) {
    std::size_t peak = 0;
    std::size_t last = 0;
    for (auto _ : state) {
        Fighter fighter;
        fighter.head.shiftRoot("churn", 0, 0, -1);
        for (int i = 0; i < kHeapUpdates; ++i) {
            fighter.update();
            peak = std::max(peak, fighter.head.engine().memoryInUse());
        }
        fighter.head.engine().waitForGarbageStep();
        last = fighter.head.engine().memoryInUse();
    }
    if (peak > kHeapBound) state.SkipWithError("the Lua heap grew past its bound");
    state.counters["peak_KiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["final_KiB"] = static_cast<double>(last) / 1024.0;
    state.counters["bound_KiB"] = static_cast<double>(kHeapBound) / 1024.0;
}
BENCHMARK(BM_MotionHeadHeapOfAnAllocatingScript)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
