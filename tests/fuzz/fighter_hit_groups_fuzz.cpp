// Body hit data of any shape, registered by two fighters as their binding does and run through the
// four passes of a step with an attack on each side: never a crash, a read past the skeleton's bone
// matrices or a callback into a fighter's forgotten groups.
#include <cstdint>
#include <cstring>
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

namespace {

using kvAnimation::vgMatrix44;

// Exactly this many matrices exist, so that reading a bone past them is caught.
constexpr int kBones = 8;

class Skeleton : public external_component::CAnimationComponent {
public:
    explicit Skeleton(float x) : CAnimationComponent(2, 12), bones_(kBones) {
        for (int b = 0; b < kBones; ++b) {
            bones_[b].m[3][0] = x;
            bones_[b].m[3][1] = 0.2f * static_cast<float>(b);
        }
    }
    const vgMatrix44* getOutputMatrices() const override { return bones_.data(); }
    int getBoneCount() const override { return kBones; }

private:
    std::vector<vgMatrix44> bones_;
};

class Attack : public PlayerAttackObject {
public:
    using PlayerAttackObject::PlayerAttackObject;
    bool isActiveNow(bool) const override { return true; }
};

struct Side {
    explicit Side(int index) : fighter(index) {
        fighter.animation = std::make_shared<Skeleton>(index == 0 ? -0.2f : 0.2f);
    }
    PlayerCharacter fighter;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[size]);
    if (size > 0) std::memcpy(bytes.get(), data, size);
    auto resource = std::make_shared<vesk::ResourceDataGeneral>();
    resource->attach(bytes, size);
    resource->setState(vesk::ResourceData::kLoaded);

    static HitCheckManager* hits = HitCheckManager::createInstance();
    static Side sides[2] = {Side(0), Side(1)};
    sides[0].fighter.opponent = &sides[1].fighter;
    sides[1].fighter.opponent = &sides[0].fighter;

    CHitPlane floor;
    floor.setNormal(0.0f, 1.0f, 0.0f);
    CHitGroup floorGroup(false);
    floorGroup.setType(CHitGroup::kStageFloor);
    floorGroup.addShape(&floor);
    hits->addStageGroup(&floorGroup);

    std::vector<std::unique_ptr<CHitGroup>> strikes;
    for (Side& side : sides) {
        auto handler = std::make_shared<CHumanHitDataHandler>();
        handler->setResource(HumanHitDataResourceHandle(resource));
        handler->createGroups();
        side.fighter.resources.bodyHitData = handler;
        side.fighter.registerHitGroups();

        PlayerCharacter& f = side.fighter;
        auto attack = std::make_shared<Attack>(&f, nullptr, f.attackManager.get());
        f.attackManager->activate(attack);
        auto strike = std::make_unique<CHitGroup>(true);
        auto* fist = new CHitSphere();
        fist->setRadius(0.5f);
        strike->addShape(fist);
        strike->setCheckMask(0x300u | (f.playerIndex == 0 ? 8u : 4u));
        strike->setSideMask(f.playerIndex == 0 ? 1u : 2u);
        strike->setOwnerData(attack.get());
        hits->addAttackGroup(strike.get());
        strikes.push_back(std::move(strike));
    }

    for (int step = 0; step < 2; ++step) {
        hits->runPushPass(1.0f);
        hits->runStagePass(1.0f);
        hits->runPushRecheck();
        hits->runAttackPass(1.0f);
        for (Side& side : sides) {
            side.fighter.hitGroups.orientGroups(0.1f * static_cast<float>(step));
            side.fighter.hitGroups.clearReceivedHits();
            side.fighter.pushBack = 0.0f;
            side.fighter.landRequest = 0;
        }
    }

    // The attack manager drops the part groups with the attacks; the body data goes last.
    for (Side& side : sides) {
        side.fighter.unregisterHitGroups();
        side.fighter.attackManager->clear();
        side.fighter.attackManager->clearPartGroups();
        side.fighter.resources.bodyHitData.reset();
    }
    strikes.clear();
    hits->removeGroup(static_cast<uint32_t>(floorGroup.getRegisteredId()));
    return 0;
}
