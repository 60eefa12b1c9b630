// The scene UI's markers: one UpdateMarkersFor call with 200 markers on 50 targets, one refresh pass
// over the 200, and the heap allocations of a frame that refreshes them all and moves every target's
// markers.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_new_counter.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Times the marker service on a fixed scene of targets in a grid with markers spread evenly over
// them. MarkerScene creates the runtime, cameras, service, targets and markers in that order, then
// ticks once so that the service is ready before any timing. Two benchmarks call the service
// directly; the other two run whole frames through CountFrames, one with the scene and one with a
// bare runtime to compare against.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMarkers = 200;
constexpr int kTargets = 50;

// A marker that moves its object to the point it is given, as the scene's labels do.
class LabelMarker : public platform::Behaviour, public IWorldMarker {
public:
    // Only counts, so a refresh pass costs little beyond the service's own walk over the markers.
    void Refresh() override { ++refreshes; }
    void UpdatePosition(platform::Camera&, const platform::Vector3& point) override {
        transform().setPosition(point);
    }
    platform::Vector3 GetPlacementOffset(const platform::Vector3&, const platform::Vector3&) override {
        return {};
    }
    void OnRegistered() override {}
    void SetMarkerVisible(bool) override {}
    Ref<GameObject> get_MarkerObject() const override { return Ref<GameObject>(&gameObject()); }
    Ref<WorldMarkerTarget> get_Target() const override { return target; }
    void SetTarget(const Ref<WorldMarkerTarget>& t) override { target = t; }
    void OnTargetClicked() override {}

    Ref<WorldMarkerTarget> target;
    long long refreshes = 0;
};

struct MarkerScene {
    MarkerScene() {
        platform::RuntimeOptions options;
        options.clock = std::make_shared<platform::ManualClock>();
        // Created before any game object, and declared as the first member so that it is destroyed
        // after the references below it.
        runtime = std::make_unique<platform::Runtime>(std::move(options));
        // The service finds its world camera in the first tick, so this object needs exactly this
        // name and must exist by then.
        GameObject::Create(SceneUiService::kWorldCameraName)->AddComponent<platform::Camera>();
        const Ref<GameObject> rig = GameObject::Create("ViewerRig");
        rig->AddComponent<platform::Camera>();
        // Well away from the targets, whose x runs from -5 to 4.
        rig->transform().setPosition({100.0f, 0.0f, 0.0f});
        service = GameObject::Create("SceneUi")->AddComponent<SceneUiService>();
        service->SetViewerRig(rig);
        for (int t = 0; t < kTargets; ++t) {
            const Ref<WorldMarkerTarget> target =
                GameObject::Create("Target" + std::to_string(t))->AddComponent<WorldMarkerTarget>();
            // Ten targets per row, five rows, all at depth 10: target 37 stands at x = 2, y = 3.
            target->transform().setPosition(
                {static_cast<float>(t % 10) - 5.0f, static_cast<float>(t / 10), 10.0f});
            targets.push_back(target);
        }
        for (int m = 0; m < kMarkers; ++m) {
            const Ref<LabelMarker> marker =
                GameObject::Create("Marker" + std::to_string(m))->AddComponent<LabelMarker>();
            service->RegisterMarker(*marker);
            // Markers wrap around the targets: 37, 87, 137 and 187 all go to target 37, so each
            // target carries four.
            service->AttachMarker(*marker, targets[static_cast<std::size_t>(m % kTargets)]);
        }
        runtime->tick(kFrame);  // Start: the world camera found
    }

    std::unique_ptr<platform::Runtime> runtime;
    Ref<SceneUiService> service;
    std::vector<Ref<WorldMarkerTarget>> targets;
};

void BM_UpdateMarkersFor(benchmark::State& state) {
    MarkerScene scene;
    std::size_t next = 0;
    for (auto _ : state) {
        scene.service->UpdateMarkersFor(scene.targets[next]);
        // Moves on to another target on every call and wraps from 49 to 0, so the time is an
        // average over all targets, not one repeated lookup.
        next = (next + 1) % scene.targets.size();
    }
    state.counters["markers"] = kMarkers;
    state.counters["targets"] = kTargets;
}
BENCHMARK(BM_UpdateMarkersFor)->Unit(benchmark::kNanosecond);

void BM_RefreshMarkersPass(benchmark::State& state) {
    MarkerScene scene;
    // Called directly, without a tick, so no other frame work enters the time.
    for (auto _ : state) scene.service->RefreshMarkers();
    state.counters["markers"] = kMarkers;
}
BENCHMARK(BM_RefreshMarkersPass)->Unit(benchmark::kNanosecond);

using bench::CountFrames;

// A frame: the refresh pass (LateUpdate) and every target's markers moved.
void BM_MarkersFrame(benchmark::State& state) {
    MarkerScene scene;
    CountFrames(state, [&] {
        // 50 calls move all 200 markers; the tick that follows runs the refresh pass on them.
        for (const Ref<WorldMarkerTarget>& target : scene.targets) scene.service->UpdateMarkersFor(target);
        scene.runtime->tick(kFrame);
    });
}
BENCHMARK(BM_MarkersFrame)->Unit(benchmark::kMicrosecond);

// The floor: a frame of a runtime without the marker work.
void BM_EmptyFrame(benchmark::State& state) {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    platform::Runtime runtime(std::move(options));
    // The first frame stays outside the count, as in MarkerScene, so both frame benchmarks start
    // from a runtime that has already ticked.
    runtime.tick(kFrame);
    CountFrames(state, [&] { runtime.tick(kFrame); });
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
