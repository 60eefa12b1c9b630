// One step's hit checks of two real fighters: their groups built from body hit data and registered by
// the fighters with their own callbacks, one running attack per fighter striking from its fist, and
// the stage floor. Each iteration runs the four passes and ends the step as the fighters do (received
// hits, push-back and landing cleared). Once with the fighters apart and once face to face.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "combat/attack/player_attack_object.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_sphere.h"
#include "combat/hit/human_hit_data_handler.h"
#include "fighter/player_character.h"
#include "presentation/animation_component.h"
#include "tools/datatool/hhd_writer.h"

namespace {

using kvAnimation::vgMatrix44;

// Bone positions of a standing figure facing +x: head, chest, hips, upper arms, forearms (the fists
// at their ends), thighs, shins.
constexpr float kBonePositions[][3] = {
    {0.0f, 1.65f, 0.0f},  {0.0f, 1.35f, 0.0f},  {0.0f, 1.0f, 0.0f},    {0.1f, 1.35f, 0.2f},
    {0.1f, 1.35f, -0.2f}, {0.35f, 1.35f, 0.2f}, {0.35f, 1.35f, -0.2f}, {0.0f, 0.7f, 0.1f},
    {0.0f, 0.7f, -0.1f},  {0.0f, 0.25f, 0.1f},  {0.0f, 0.25f, -0.1f},
};
// Each fighter is assembled from a fixed skeleton, hit data written and parsed in memory, and one
// attack that never ends. runStep creates the shared HitCheckManager, places two such fighters and
// a floor, and repeats the passes on the same pose. The passes leave their results in the
// fighters, where runStep reads them before endStep clears them for the next iteration.
constexpr uint32_t kBoneCount = std::size(kBonePositions);
// Bone numbers are row numbers in kBonePositions, so 5 is the forearm at (0.35, 1.35, 0.2).
constexpr uint32_t kFistBone = 5;

// A pose that never moves. Side 1 is mirrored in x only, so bone 5 of both fighters lies at z =
// 0.2 and the two fists meet in line. With the fighters at x = -0.275 and 0.275, the fists are at
// 0.075 and -0.075. The vector is filled in the constructor and not resized afterwards, which
// keeps the pointers handed out to it valid.
class Skeleton : public external_component::CAnimationComponent {
public:
    Skeleton(int side, float x) : CAnimationComponent(2, 12) {
        const float facing = side == 0 ? 1.0f : -1.0f;
        for (const auto& p : kBonePositions) {
            vgMatrix44 m;
            m.m[3][0] = x + facing * p[0];
            m.m[3][1] = p[1];
            m.m[3][2] = p[2];
            bones.push_back(m);
        }
    }
    const vgMatrix44* getOutputMatrices() const override { return bones.data(); }
    int getBoneCount() const override { return static_cast<int>(bones.size()); }
    std::vector<vgMatrix44> bones;
};

class BenchAttack : public PlayerAttackObject {
public:
    using PlayerAttackObject::PlayerAttackObject;
    // Always active, so the attack takes part in every step without a timeline to advance it.
    bool isActiveNow(bool) const override { return true; }
};

datatool::HhdShape shape(datatool::HhdShapeCode code, uint32_t bone, std::vector<float> values,
                         float y = 0.0f) {
    datatool::HhdShape s;
    s.code = static_cast<uint32_t>(code);
    s.y = y;
    s.values = std::move(values);
    s.bone = bone;
    return s;
}

// Head, chest, hips and limbs that attacks strike, a soft cylinder that pushes, and two soles.
std::vector<uint8_t> bodyData() {
    using datatool::HhdShapeCode;
    datatool::HhdSource source;
    const auto add = [&](uint32_t id, uint32_t type, std::vector<datatool::HhdShape> shapes) {
        datatool::HhdGroup g;
        g.id = id;
        g.type = type;
        g.shapes = std::move(shapes);
        source.groups.push_back(std::move(g));
    };
    add(0, datatool::kHhdBodyPart, {shape(HhdShapeCode::kSphere, 0, {0.12f})});
    add(1, datatool::kHhdBodyPart, {shape(HhdShapeCode::kCapsule, 1, {0.18f, 0.3f})});
    add(2, datatool::kHhdBodyPart, {shape(HhdShapeCode::kCapsule, 2, {0.17f, 0.25f})});
    // Bones 3 to 10 get one capsule each, with the bone number as the group id. Ids 0 to 10 are
    // then in use, and the other groups start at 100 to stay clear of them.
    for (uint32_t bone = 3; bone < kBoneCount; ++bone)
        add(bone, datatool::kHhdBodyPart, {shape(HhdShapeCode::kCapsule, bone, {0.07f, 0.3f})});
    add(100, datatool::kHhdPushBody,
        {shape(HhdShapeCode::kSoftCylinder, 2, {0.3f, 1.8f, 0.3f, 0.0f}, -0.1f)});
    // The shin bones are at y = 0.25, so the sphere centres come to 0.05 and, with radius 0.08,
    // reach 0.03 below y = 0. This gives floor contact at either distance.
    add(200, datatool::kHhdStageContact,
        {shape(HhdShapeCode::kSphere, 9, {0.08f}, -0.2f), shape(HhdShapeCode::kSphere, 10, {0.08f}, -0.2f)});
    add(300, datatool::kHhdAttackPart, {shape(HhdShapeCode::kSphere, kFistBone, {0.1f})});
    return datatool::writeHumanHitData(source);
}

// The order in the constructor matters: the skeleton is attached and the groups are created from
// the hit data before registerHitGroups is called. That call is given no manager, so runStep
// creates the shared instance before it builds a fighter.
struct BenchFighter {
    BenchFighter(int side, float x) : character(side) {
        skeleton = std::make_shared<Skeleton>(side, x);
        character.animation = skeleton;
        const std::vector<uint8_t> bytes = bodyData();
        // The vector ends with the constructor, so the resource gets a shared buffer that can
        // outlive it.
        std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), copy.get());
        auto resource = std::make_shared<vesk::ResourceDataGeneral>();
        resource->attach(copy, bytes.size());
        resource->setState(vesk::ResourceData::kLoaded);
        auto data = std::make_shared<CHumanHitDataHandler>();
        data->setResource(HumanHitDataResourceHandle(resource));
        data->createGroups();
        character.resources.bodyHitData = data;
        character.registerHitGroups();
    }

    // A punch that strikes the other side's body from the fist.
    void startAttack(HitCheckManager& hits) {
        attack = std::make_shared<BenchAttack>(&character, nullptr, character.attackManager.get());
        character.attackManager->activate(attack);
        // The shape added below comes from new and is not deleted here, whereas the floor group in
        // runStep is built with false and holds a shape on the stack. Keep the flag and the way
        // the shape is created in step.
        strike = std::make_unique<CHitGroup>(true);
        auto* fist = new CHitSphere();
        fist->setRadius(0.1f);
        fist->setBone(skeleton->bones.data(), kFistBone);
        fist->setBoneCount(kBoneCount);
        strike->addShape(fist);
        const bool first = character.playerIndex == 0;
        // The masks come to 0x30A for side 0 and 0x305 for side 1. Each includes the side bit that
        // the other fighter's strike sets below (2 or 1) and leaves out its own, so a strike does
        // not look for itself.
        strike->setCheckMask(0x300u | (first ? 0x2u | 0x8u : 0x1u | 0x4u));
        strike->setSideMask(first ? 1u : 2u);
        // This is a raw pointer; the attack member keeps the object alive for as long as the
        // strike exists.
        strike->setOwnerData(attack.get());
        hits.addAttackGroup(strike.get());
    }

    // What the fighter's post-update clears.
    void endStep() {
        // runStep adds up the received hits and landing requests after every step, so anything
        // left here would be counted again in the next one.
        character.hitGroups.clearReceivedHits();
        character.pushBack = 0.0f;
        character.landRequest = 0;
    }

    // Members are destroyed in reverse order: the strike goes first, while the attack and the
    // bones it points to still exist. Keep the strike last.
    std::shared_ptr<Skeleton> skeleton;
    PlayerCharacter character;
    std::shared_ptr<BenchAttack> attack;
    std::unique_ptr<CHitGroup> strike;
};

void runStep(benchmark::State& state, float distance) {
    HitCheckManager* hits = HitCheckManager::createInstance();
    {
        CHitPlane floor;
        floor.setNormal(0.0f, 1.0f, 0.0f);
        CHitGroup floorGroup(false);
        floorGroup.setType(CHitGroup::kStageFloor);
        floorGroup.addShape(&floor);
        hits->addStageGroup(&floorGroup);

        BenchFighter first(0, -distance / 2.0f);
        BenchFighter second(1, distance / 2.0f);
        first.character.opponent = &second.character;
        second.character.opponent = &first.character;
        first.startAttack(*hits);
        second.startAttack(*hits);

        size_t receivedHits = 0;
        int64_t landings = 0;
        for (auto _ : state) {
            hits->runPushPass(1.0f);
            hits->runStagePass(1.0f);
            hits->runPushRecheck();
            hits->runAttackPass(1.0f);
            // Read before endStep, which empties these lists.
            receivedHits += first.character.hitGroups.getReceivedHits().size() +
                            second.character.hitGroups.getReceivedHits().size();
            landings += first.character.landRequest + second.character.landRequest;
            benchmark::DoNotOptimize(first.character.pushBack);
            first.endStep();
            second.endStep();
        }
        const double steps = static_cast<double>(state.iterations());
        state.counters["hits/step"] = benchmark::Counter(static_cast<double>(receivedHits) / steps);
        state.counters["landings/step"] = benchmark::Counter(static_cast<double>(landings) / steps);
        // The floor group is a local and the manager outlives it, so it must be taken out before
        // this scope ends.
        hits->removeGroup(static_cast<uint32_t>(floorGroup.getRegisteredId()));
    }
    // The inner braces end the lives of the fighters and the floor first, so that none of them
    // outlasts the manager they were registered with.
    HitCheckManager::destroyInstance();
}

void BM_HitFightersApart(benchmark::State& state) {
    // The fighters stand at x = -1.5 and 1.5 and their fists reach to about 1.05 on either side of
    // the middle, so only the soles touch anything.
    runStep(state, 3.0f);
}
void BM_HitFightersFaceToFace(benchmark::State& state) {
    // The push cylinders have radius 0.3 each, so at 0.55 apart they overlap by 0.05. The first
    // fist, at x = 0.075, is 0.1 from the other's upper arm at 0.175, less than their radii of 0.1
    // and 0.07 together, so the punches land.
    runStep(state, 0.55f);
}

}  // namespace

BENCHMARK(BM_HitFightersApart);
BENCHMARK(BM_HitFightersFaceToFace);
BENCHMARK_MAIN();
