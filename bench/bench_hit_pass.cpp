// Cost of the hit checks of one step: the four passes over two fighters' body, push and floor-sensor
// groups, one attack with its clash area per fighter, and the stage floor. Once with the fighters
// apart (only the floor touches) and once face to face (bodies push, attacks clash and land).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "combat/hit/hit_callback.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_soft_cylinder_y_aligned.h"
#include "combat/hit/hit_sphere.h"

namespace {

using kvAnimation::vgMatrix44;

class CountingCallback : public CHitCallBackBase {
public:
    void onHit(CHitGroup&, CHitGroup&) override { ++hits; }
    int64_t hits = 0;
};

vgMatrix44 at(float x, float y, float z) {
    vgMatrix44 m;
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

// Bone positions of a standing figure facing +x: head, chest, hips, upper arms, forearms (the fists
// at their ends), thighs, shins.
constexpr float kBonePositions[][3] = {
    {0.0f, 1.65f, 0.0f},  {0.0f, 1.35f, 0.0f},  {0.0f, 1.0f, 0.0f},    {0.1f, 1.35f, 0.2f},
    {0.1f, 1.35f, -0.2f}, {0.35f, 1.35f, 0.2f}, {0.35f, 1.35f, -0.2f}, {0.0f, 0.7f, 0.1f},
    {0.0f, 0.7f, -0.1f},  {0.0f, 0.25f, 0.1f},  {0.0f, 0.25f, -0.1f},
};
constexpr uint32_t kBoneCount = std::size(kBonePositions);

struct Fighter {
    std::vector<vgMatrix44> bones;
    std::vector<std::unique_ptr<CHitGroup>> groups;
    float speedRate = 1.0f;
};

CHitGroup& addGroup(Fighter& f, int32_t type, CHitCallBackBase& callback) {
    auto group = std::make_unique<CHitGroup>(true);
    group->setType(type);
    group->setCallback(&callback, 0);
    group->setCallbackEnabled(true);
    f.groups.push_back(std::move(group));
    return *f.groups.back();
}

CHitBase* capsule(uint32_t bone, float radius, float height) {
    auto* c = new CHitCapsule;
    c->setRadius(radius);
    c->setHeight(height);
    c->setBoneIndex(bone);
    return c;
}

CHitBase* sphere(uint32_t bone, float radius, float below = 0.0f) {
    auto* s = new CHitSphere;
    s->setLocalMatrix(at(0.0f, -below, 0.0f));
    s->setRadius(radius);
    s->setBoneIndex(bone);
    return s;
}

// One fighter at x facing the other (mirrored for side 1), registered as a fighter and its attack
// object manager would register it.
void buildFighter(Fighter& f, int side, float x, HitCheckManager& manager, CHitCallBackBase& callback) {
    const float facing = side == 0 ? 1.0f : -1.0f;
    for (const auto& p : kBonePositions) f.bones.push_back(at(x + facing * p[0], p[1], p[2]));
    const uint32_t bodySide = side == 0 ? 4u : 8u;

    const auto body = [&](CHitBase* shape) {
        CHitGroup& g = addGroup(f, CHitGroup::kBodyPart, callback);
        g.addShape(shape);
        g.setSideMask(bodySide);
        g.setTranslationOnly(true);
        manager.addBodyGroup(&g);
    };
    body(sphere(0, 0.12f));
    body(capsule(1, 0.18f, 0.3f));
    body(capsule(2, 0.17f, 0.25f));
    for (uint32_t bone = 3; bone < kBoneCount; ++bone) body(capsule(bone, 0.07f, 0.3f));

    CHitGroup& push = addGroup(f, CHitGroup::kPushBody, callback);
    auto* cylinder = new CHitSoftCylinderYAligned;
    cylinder->setRadius(0.3f);
    cylinder->setHeight(1.8f);
    cylinder->setLocalMatrix(at(0.0f, -0.1f, 0.0f));
    cylinder->setBoneIndex(2);
    push.addShape(cylinder);
    push.setSideMask(bodySide);
    push.setTranslationOnly(true);
    manager.addPushGroup(&push, &f.speedRate);

    CHitGroup& feet = addGroup(f, CHitGroup::kStageContact, callback);
    // Soles a little into the floor, as a standing fighter's are.
    feet.addShape(sphere(9, 0.08f, 0.2f));
    feet.addShape(sphere(10, 0.08f, 0.2f));
    manager.addStageContactGroup(&feet);

    for (const std::unique_ptr<CHitGroup>& g : f.groups) g->setBoneMatrices(f.bones.data(), kBoneCount);

    // A straight punch: the fist strikes the other side's body and clashes with the other's attack.
    CHitGroup& strike = addGroup(f, CHitGroup::kAttackPart, callback);
    strike.addShape(sphere(5, 0.1f));
    strike.setBoneMatrices(f.bones.data(), kBoneCount);
    strike.setCheckMask(0x300u | (side == 0 ? 0x2u | 0x8u : 0x1u | 0x4u));
    strike.setSideMask(side == 0 ? 1u : 2u);
    CHitGroup& clash = addGroup(f, CHitGroup::kAttackPart, callback);
    clash = strike;
    clash.addIgnoreId(manager.addAttackGroup(&strike));
    manager.addClashGroup(&clash);
}

void runStep(benchmark::State& state, float distance) {
    HitCheckManager manager;
    CountingCallback callback;
    Fighter fighters[2];
    buildFighter(fighters[0], 0, -distance / 2.0f, manager, callback);
    buildFighter(fighters[1], 1, distance / 2.0f, manager, callback);
    CHitPlane floor;
    floor.setNormal(0.0f, 1.0f, 0.0f);
    CHitGroup floorGroup(false);
    floorGroup.setType(CHitGroup::kStageFloor);
    floorGroup.addShape(&floor);
    manager.addStageGroup(&floorGroup);

    for (auto _ : state) {
        manager.runPushPass(1.0f);
        manager.runStagePass(1.0f);
        manager.runPushRecheck();
        manager.runAttackPass(1.0f);
    }
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(callback.hits) / static_cast<double>(state.iterations()));
}

void BM_HitPassFightersApart(benchmark::State& state) {
    runStep(state, 3.0f);
}
void BM_HitPassFightersFaceToFace(benchmark::State& state) {
    runStep(state, 0.55f);
}

}  // namespace

BENCHMARK(BM_HitPassFightersApart);
BENCHMARK(BM_HitPassFightersFaceToFace);
BENCHMARK_MAIN();
