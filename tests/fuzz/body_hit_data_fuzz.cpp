// Body hit data of any shape is refused or built whole: never a crash or a read outside the data. What
// builds is bound to a small skeleton, registered by group type as a fighter and its attacks would be,
// copied as attacks copy part groups, and run through the four passes of a step twice.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "combat/hit/hit_callback.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/human_hit_data_handler.h"

namespace {

using kvAnimation::vgMatrix44;

// Exactly this many matrices exist, so that reading a bone past them is caught.
constexpr uint32_t kBones = 8;

std::unique_ptr<vgMatrix44[]> makeSkeleton() {
    auto bones = std::make_unique<vgMatrix44[]>(kBones);
    for (uint32_t i = 0; i < kBones; ++i) {
        const float a = 0.4f * static_cast<float>(i);
        bones[i].m[0][0] = std::cos(a);
        bones[i].m[0][2] = -std::sin(a);
        bones[i].m[2][0] = std::sin(a);
        bones[i].m[2][2] = std::cos(a);
        bones[i].m[3][1] = 0.2f * static_cast<float>(i);
    }
    return bones;
}

// Reads what a fighter's callbacks read of a contact.
class Reader : public CHitCallBackBase {
public:
    void onHit(CHitGroup& own, CHitGroup& other) override {
        const BattleCore::Vector& sum = own.getContactSum();
        const BattleCore::Vector deepest = own.getDeepestContact();
        total = total + sum.x + sum.y + sum.z + deepest.x + static_cast<float>(other.getType());
        for (const CHitGroup::Contact& c : own.getContacts()) total = total + c.point.x;
    }
    void onUpdate() override { updates = updates + 1; }
    volatile float total = 0.0f;
    volatile int updates = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that any access past the end is caught.
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[size]);
    if (size > 0) std::memcpy(bytes.get(), data, size);
    auto resource = std::make_shared<vesk::ResourceDataGeneral>();
    resource->attach(bytes, size);
    resource->setState(vesk::ResourceData::kLoaded);

    CHumanHitDataHandler handler;
    handler.setResource(HumanHitDataResourceHandle(resource));
    if (!handler.createGroups()) return 0;

    static const std::unique_ptr<vgMatrix44[]> skeleton = makeSkeleton();
    const float timeFactor = 0.5f;
    Reader callback;
    CHitPlane floor;
    floor.setNormal(0.0f, 1.0f, 0.0f);
    CHitGroup floorGroup(false);
    floorGroup.setType(CHitGroup::kStageFloor);
    floorGroup.addShape(&floor);

    std::vector<std::unique_ptr<CHitGroup>> attacks;
    HitCheckManager manager;
    manager.addStageGroup(&floorGroup);
    for (uint32_t g = 0; g < handler.getGroupCount(); ++g) {
        CHitGroup& group = *handler.getGroup(g);
        group.setBoneMatrices(skeleton.get(), kBones);
        group.setCallback(&callback, 0);
        group.setCallbackEnabled(true);
        group.setTranslationOnly(g % 2 == 0);
        switch (group.getType()) {
            case CHitGroup::kAttackPart: {
                // As an attack: a striking copy and a clash copy that ignores it.
                auto strike = std::make_unique<CHitGroup>(group, true);
                auto clash = std::make_unique<CHitGroup>(*strike, true);
                strike->setCheckMask(0x30C | (g & 3));
                strike->setSideMask(1u << (g & 1));
                clash->addIgnoreId(manager.addAttackGroup(strike.get()));
                manager.addClashGroup(clash.get());
                attacks.push_back(std::move(strike));
                attacks.push_back(std::move(clash));
                break;
            }
            case CHitGroup::kBodyPart:
                group.setSideMask(4u << (g & 1));
                manager.addBodyGroup(&group);
                break;
            case CHitGroup::kPushBody:
                manager.addPushGroup(&group, g % 2 ? &timeFactor : nullptr);
                break;
            case CHitGroup::kStageContact:
                manager.addStageContactGroup(&group);
                break;
            default:
                manager.addGroup(static_cast<int32_t>(static_cast<uint32_t>(group.getType()) % 9), &group);
                break;
        }
    }

    for (int step = 0; step < 2; ++step) {
        manager.runPushPass(1.0f);
        manager.runStagePass(1.0f);
        manager.runPushRecheck();
        manager.runAttackPass(1.0f);
        for (uint32_t g = 0; g < handler.getGroupCount(); ++g) {
            vgMatrix44 moved;
            moved.m[3][0] = 0.1f * static_cast<float>(g);
            handler.getGroup(g)->setMatrix(moved);
        }
    }
    return 0;
}
