// The battle camera, one engine step at a time, with two fighters standing in for the real ones:
//   BM_CameraSideStep       BattleCameraManager::update in the side mode with the follow camera on
//                           and the interpolation camera blending a mode change every 30 steps
//   BM_CameraAnimationFrame one step of a 90-frame camera animation on a two-bone "camerabone"
//                           rig, both slots bound and posed
// Each reports allocs_per_step: every heap request of the engine (its operator new and the
// animation library heap) during the timed steps, after the intro set-up. The target is none.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_data.h"
#include "base/resource/resource_list.h"
#include "base/resource/type_codes.h"
#include "bench_heap_counter.h"
#include "bench_resources.h"
#include "presentation/anim/bone_resource_data.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/battle_camera_manager.h"
#include "presentation/camera_target.h"
#include "presentation/event_queue.h"
#include "tools/datatool/omo_writer.h"
#include "tools/datatool/vbn_writer.h"

using bench::g_allocations;
using bench::g_counting;
using bench::listOf;
using bench::loaded;

namespace {

constexpr uint32_t kShotFrames = 90;
constexpr int kBlendPeriod = 30;

class Walker : public CameraTarget {
public:
    BattleCore::Vector getPosition() const override { return position; }
    BattleCore::Vector getRotation() const override { return {0.0f, 0.25f, 0.0f, 0.0f}; }
    bool checkCameraStatus(uint32_t id) const override { return id == 2 && position.y > 0.0f; }
    const vesk::ResourceList* getCameraMotionList() const override { return list.get(); }

    BattleCore::Vector position{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<vesk::ResourceList> list;
};

std::vector<uint8_t> rigBytes() {
    return datatool::writeBoneData(datatool::cameraRigSource());
}

// The camera swings round its target over the shot, its field of view narrowing.
std::vector<uint8_t> shotBytes() {
    datatool::OmoSource source;
    source.frameCount = kShotFrames;
    datatool::OmoTrack camera;
    datatool::OmoChannel at, turn, fov;
    turn.encoding = 3;
    for (uint32_t f = 0; f < kShotFrames; ++f) {
        const float a = 0.01f * static_cast<float>(f);
        at.frames.push_back({4.0f * std::sin(a), 1.5f, 4.0f * std::cos(a), 1.0f});
        turn.frames.push_back({0.0f, std::sin(a * 0.5f), 0.0f, std::cos(a * 0.5f)});
        fov.frames.push_back({0.8f - 0.002f * static_cast<float>(f), 0.0f, 0.0f, 1.0f});
    }
    camera.components[datatool::kOmoTranslation] = at;
    camera.components[datatool::kOmoRotation] = turn;
    camera.components[datatool::kOmoExtra] = fov;
    datatool::OmoTrack target;
    target.boneId = 1;
    datatool::OmoChannel there;
    there.frames.assign(kShotFrames, {0.0f, 1.2f, 0.0f, 1.0f});
    target.components[datatool::kOmoTranslation] = there;
    source.tracks = {camera, target};
    return datatool::writeOmo(source);
}

struct Scene {
    std::shared_ptr<Walker> fighters[2];
    std::unique_ptr<BattleCameraManager> manager;
    int64_t step = 0;

    Scene() {
        kvAnimation::initialize();
        if (!kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr)) std::abort();
        EventQueue::createInstance();
        vesk::BoneResourceHandle bones;
        bones.bind(vesk::ResourceHandleBase<vesk::ResourceData>(
            loaded(std::make_shared<vesk::BoneResourceData>(), vesk::kTypeBone, "camerabone", rigBytes())));
        for (auto& fighter : fighters) {
            fighter = std::make_shared<Walker>();
            fighter->list = std::make_shared<vesk::ResourceList>(
                listOf({loaded(std::make_shared<vesk::ResourceDataGeneral>(), vesk::kTypeAnimation,
                               "intro_CAM", shotBytes())}));
        }
        manager = std::make_unique<BattleCameraManager>(fighters[0], fighters[1],
                                                        CameraParamDataResourceHandle{}, bones, false);
        manager->update();
        if (!manager->isRunning()) std::abort();
        manager->resetHistories();
    }
    ~Scene() {
        manager.reset();
        EventQueue::destroyInstance();
        while (kvAnimation::finalize() != 0) {
        }
    }
    // The fighters close in and part again, the second one jumping now and then.
    void move() {
        const float t = 0.02f * static_cast<float>(step++);
        fighters[0]->position = {-1.0f - 3.0f * std::sin(t), 0.0f, 0.3f * std::cos(t), 1.0f};
        fighters[1]->position = {1.0f + 3.0f * std::sin(t * 0.7f), std::max(0.0f, 2.0f * std::sin(t * 3.0f)),
                                 0.0f, 1.0f};
    }
};

void report(benchmark::State& state, int64_t allocations) {
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations())));
}

void BM_CameraSideStep(benchmark::State& state) {
    Scene scene;
    scene.manager->component.enableFollow(true);
    int32_t mode = zl::draw::CameraComponent::kSide;
    for (int i = 0; i < 200; ++i) {
        scene.move();
        scene.manager->update();
    }
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) {
        scene.move();
        if (scene.step % kBlendPeriod == 0) {
            mode = mode == zl::draw::CameraComponent::kSide ? zl::draw::CameraComponent::kParameterDriven
                                                            : zl::draw::CameraComponent::kSide;
            scene.manager->component.requestMode(mode, 100.0f);
        }
        scene.manager->update();
        benchmark::DoNotOptimize(scene.manager->component.getMatrix());
    }
    g_counting = false;
    report(state, g_allocations.load());
}
BENCHMARK(BM_CameraSideStep);

void BM_CameraAnimationFrame(benchmark::State& state) {
    Scene scene;
    // Both slots play, so both rigs are posed every step.
    for (int slot = 1; slot >= 0; --slot)
        if (!scene.manager->startCameraAnimation("intro_CAM", slot, slot, false)) std::abort();
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) {
        scene.move();
        scene.manager->update();
        if (!scene.manager->isAnimationActive()) {
            for (int slot = 1; slot >= 0; --slot)
                scene.manager->startCameraAnimation("intro_CAM", slot, slot, false);
            EventQueue::getInstance()->flush(nullptr);
        }
        benchmark::DoNotOptimize(scene.manager->component.getMatrix());
    }
    g_counting = false;
    report(state, g_allocations.load());
}
BENCHMARK(BM_CameraAnimationFrame);

}  // namespace

BENCHMARK_MAIN();
