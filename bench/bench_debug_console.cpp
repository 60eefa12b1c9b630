// The console window's draw with a full store: one GUI pass over 5,000 entries (the default cap),
// collapse off and on (each message comes twice in a row), and the append of one entry to a full store (the oldest goes).
// The test scene's particle attractor: one frame's pull of 10,000 live particles.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/debug/console/debug_console_window.h"
#include "game/debug/test_scene/test_scene_scripts.h"
#include "platform/anim/particle_system.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/immediate_gui.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Leaves one object carrying both the store and the window, with the store filled to the default
// cap, so a benchmark starts from the full state. The runtime is declared first and so destroyed
// last, after the two refs.
struct Console {
    Console() {
        platform::RuntimeOptions options;
        options.clock = std::make_shared<platform::ManualClock>();
        runtime = std::make_unique<platform::Runtime>(std::move(options));
        const Ref<GameObject> object = GameObject::Create("Console");
        store = object->AddComponent<ConsoleLogStore>();
        window = object->AddComponent<DebugConsoleWindow>();
        window->showAtStart = true;
        runtime->tick(1.0f / 60.0f);
        // Drops whatever was logged during the first frame, so the fill below starts from an empty
        // store.
        store->Clear();
        // Integer division gives each text twice in a row: 0, 0, 1, 1 and so on. With 5,000
        // entries the last two both read "entry 2499", which makes 2,500 different texts.
        for (std::size_t i = 0; i < ConsoleNames::kDefaultMaxEntries; ++i)
            store->AddMessage("entry " + std::to_string(i / 2), platform::LogType::Log);  // pairs: collapse halves
    }
    std::unique_ptr<platform::Runtime> runtime;
    Ref<ConsoleLogStore> store;
    Ref<DebugConsoleWindow> window;
};

void BM_DrawWindow5000(benchmark::State& state) {
    Console console;
    console.window->collapse = state.range(0) != 0;
    for (auto _ : state) {
        platform::ImmediateGui::RunPass();
        benchmark::DoNotOptimize(platform::ImmediateGui::LastPass().size());
    }
    state.counters["labels"] = static_cast<double>(platform::ImmediateGui::LastPass(platform::GuiCommand::Kind::Label).size());
}
BENCHMARK(BM_DrawWindow5000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AppendToAFullStore(benchmark::State& state) {
    Console console;
    // The store is already full, so each append also pays for dropping the oldest entry and the
    // size stays the same from one iteration to the next.
    for (auto _ : state) console.store->AddMessage("one more", platform::LogType::Log);
}
BENCHMARK(BM_AppendToAFullStore)->Unit(benchmark::kNanosecond);

void BM_AttractTenThousandParticles(benchmark::State& state) {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    platform::Runtime runtime(std::move(options));
    const Ref<GameObject> object = GameObject::Create("Sparks");
    const Ref<platform::ParticleSystem> particles = object->AddComponent<platform::ParticleSystem>();
    // Raised before SetParticles, so the limit matches the 10,000 particles handed over.
    particles->setMaxParticles(10000);
    const Ref<ParticleAttractor> attractor = object->AddComponent<ParticleAttractor>();
    attractor->particles = particles;
    attractor->target = &GameObject::Create("Goal")->transform();
    attractor->target->setPosition(platform::Vector3(0, 5, 0));
    attractor->attractionSpeed = 0.001f;  // barely moving, so every frame turns every particle
    std::vector<platform::Particle> live(10000);
    for (std::size_t i = 0; i < live.size(); ++i) {
        const float f = static_cast<float>(i);
        // Particle 0 sits at (10, 0, -3) and particle 9999 near (110, 20, 7). With x at 10 or
        // more, none starts on the target at x = 0.
        live[i].position = platform::Vector3(10.0f + f * 0.01f, f * 0.002f, -3.0f + f * 0.001f);
        live[i].remainingLifetime = live[i].startLifetime = 100.0f;
    }
    particles->Play();
    particles->SetParticles(live, static_cast<int>(live.size()));
    // Only Attract is timed; the runtime is not ticked here.
    for (auto _ : state) attractor->Attract(1.0f / 60.0f);
    state.counters["particles"] = particles->particleCount();
}
BENCHMARK(BM_AttractTenThousandParticles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
