// Cost per step of one fighter's attack manager with ten running attacks, each riding on its own
// motion state and inside its active window: the pre-check pass alone with the post-check pass, and
// the whole step with the hit checks against the opponent's body in between.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/hit/hit_callback.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_sphere.h"
#include "fighter/motion/character_mot_head.h"
#include "tools/datatool/attack_data_writer.h"

namespace {

using nlohmann::json;
using State = CharacterMotHead::State;

constexpr int kAttacks = 10;
constexpr float kFrameWrap = 1000.0f;

class CountingCallback : public CHitCallBackBase {
public:
    void onHit(CHitGroup&, CHitGroup&) override { ++hits; }
    int64_t hits = 0;
};

std::shared_ptr<uint8_t[]> copyOf(const std::vector<uint8_t>& bytes) {
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

std::unique_ptr<CHitGroup> sphereGroup(int32_t id, float radius, float x) {
    auto group = std::make_unique<CHitGroup>(true);
    group->setId(id);
    auto* sphere = new CHitSphere();
    sphere->setRadius(radius);
    kvAnimation::vgMatrix44 local;
    local.m[3][0] = x;
    sphere->setLocalMatrix(local);
    group->addShape(sphere);
    return group;
}

// One fighter's manager with its attacks running, and the opponent's body in reach of some of them.
struct Scene {
    Scene() {
        HitCheckManager::destroyInstance();
        hitCheck = HitCheckManager::createInstance();
        manager = std::make_unique<PlayerAttackObjectManager>(nullptr);
        manager->setSide(0);

        const json attacks = {
            {"records", {{{"name", "multi"}, {"hitCount", 1000000}, {"targetFlags", 1}, {"clashFlags", 1}}}}};
        json hits = {{"records", json::array()}};
        for (int part = 0; part < kAttacks; ++part) {
            hits["records"].push_back({{"name", "h" + std::to_string(part)},
                                       {"part", part + 1},
                                       {"size0", 1},
                                       {"size1", 1},
                                       {"size2", 1},
                                       {"activeFrames", 1.0e6}});
        }
        auto attackFile = std::make_shared<PlayerAttackDataFileHandle>();
        const auto attackBytes = datatool::attackDataFromJson(attacks).build();
        attackFile->attach(copyOf(attackBytes), attackBytes.size());
        auto hitFile = std::make_shared<PlayerAttackHitDataFileHandle>();
        const auto hitBytes = datatool::attackHitDataFromJson(hits).build();
        hitFile->attach(copyOf(hitBytes), hitBytes.size());
        static_cast<vesk::ResourceHandleBase<PlayerAttackDataFileHandle>&>(manager->attackData()) =
            vesk::ResourceHandleBase<PlayerAttackDataFileHandle>(attackFile);
        static_cast<vesk::ResourceHandleBase<PlayerAttackHitDataFileHandle>&>(manager->hitData()) =
            vesk::ResourceHandleBase<PlayerAttackHitDataFileHandle>(hitFile);

        // Part groups spread along x; the body stands among the first few.
        for (int part = 0; part < kAttacks; ++part) {
            parts.push_back(sphereGroup(part + 1, 0.3f, 0.5f * static_cast<float>(part)));
            manager->registerPartGroup(parts.back().get());
        }
        body = sphereGroup(100, 0.5f, 0.5f);
        body->setCheckMask(0x3);
        body->setSideMask(8);
        body->setCallback(&bodyHits, 0);
        body->setCallbackEnabled(true);
        hitCheck->addBodyGroup(body.get());

        for (int i = 0; i < kAttacks; ++i) {
            auto state = std::make_shared<State>();
            state->id = i + 1;
            state->lines[0].layer = 0;
            state->headerName = "hdr_attack";
            states.push_back(state);
            manager->createAttack(state, "multi", ("h" + std::to_string(i)).c_str(), 0.0f);
        }
        // Tracking shots join here once their class registers with the manager's shot factory.
        manager->postUpdate();
    }

    ~Scene() {
        manager.reset();
        hitCheck->removeGroup(static_cast<uint32_t>(body->getRegisteredId()));
        HitCheckManager::destroyInstance();
    }

    void advanceStates() {
        for (auto& state : states) {
            state->previousFrame = state->frame;
            state->frame = state->frame + 1.0f < kFrameWrap ? state->frame + 1.0f : 0.0f;
        }
    }

    HitCheckManager* hitCheck = nullptr;
    std::unique_ptr<PlayerAttackObjectManager> manager;
    std::vector<std::shared_ptr<State>> states;
    std::vector<std::unique_ptr<CHitGroup>> parts;
    std::unique_ptr<CHitGroup> body;
    CountingCallback bodyHits;
};

// The manager's own two passes of a step.
void BM_AttackManagerPasses(benchmark::State& bench) {
    Scene scene;
    for (auto _ : bench) {
        scene.advanceStates();
        scene.manager->update();
        scene.manager->postUpdate();
    }
    bench.counters["attacks"] = static_cast<double>(scene.manager->getActiveList().size());
}
BENCHMARK(BM_AttackManagerPasses);

// A whole step: the pre-check pass, the attack pass of the hit checks, the post-check pass.
void BM_AttackManagerStep(benchmark::State& bench) {
    Scene scene;
    for (auto _ : bench) {
        scene.advanceStates();
        scene.manager->update();
        scene.hitCheck->runAttackPass(1.0f);
        scene.manager->postUpdate();
    }
    bench.counters["attacks"] = static_cast<double>(scene.manager->getActiveList().size());
    bench.counters["hits/step"] =
        benchmark::Counter(static_cast<double>(scene.bodyHits.hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AttackManagerStep);

}  // namespace
BENCHMARK_MAIN();
