#pragma once
// Motion states driven by hand, attack files from the data builder, and a small shot class, for the
// tests of the attack objects and their manager.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "combat/attack/attack_owner.h"
#include "combat/attack/player_attack_object.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_sphere.h"
#include "fighter/motion/character_mot_head.h"
#include "tools/datatool/attack_data_writer.h"

namespace attacktest {

using State = CharacterMotHead::State;
using nlohmann::json;

// A live motion state playing a header on layer 0.
inline std::shared_ptr<State> makeState(int32_t id, float maxFrame = 100.0f,
                                        const char* header = "hdr_attack") {
    auto state = std::make_shared<State>();
    state->id = id;
    state->maxFrame = maxFrame;
    state->headerName = header;
    state->lines[0].layer = 0;
    return state;
}

// One step of the state's frame.
inline void advance(State& state, float frame) {
    state.previousFrame = state.frame;
    state.frame = frame;
}

inline PlayerAttackData attackRecord(int32_t hitCount, float rehitInterval = 0.0f) {
    PlayerAttackData attack;
    attack.name = "jab";
    attack.hitCount = hitCount;
    attack.rehitInterval = rehitInterval;
    return attack;
}

inline PlayerAttackHitData hitRecord(float startFrame, float activeFrames) {
    PlayerAttackHitData hit;
    hit.name = "h_jab";
    hit.startFrame = startFrame;
    hit.activeFrames = activeFrames;
    return hit;
}

inline std::shared_ptr<uint8_t[]> copyOf(const std::vector<uint8_t>& bytes) {
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.empty() ? 1 : bytes.size()]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

// Gives the manager attack and attack-hit files built from the sources.
inline void loadFiles(PlayerAttackObjectManager& manager, const json& attacks, const json& hits) {
    auto attackFile = std::make_shared<PlayerAttackDataFileHandle>();
    const std::vector<uint8_t> attackBytes = datatool::attackDataFromJson(attacks).build();
    ASSERT_TRUE(attackFile->attach(copyOf(attackBytes), attackBytes.size()));
    auto hitFile = std::make_shared<PlayerAttackHitDataFileHandle>();
    const std::vector<uint8_t> hitBytes = datatool::attackHitDataFromJson(hits).build();
    ASSERT_TRUE(hitFile->attach(copyOf(hitBytes), hitBytes.size()));
    static_cast<vesk::ResourceHandleBase<PlayerAttackDataFileHandle>&>(manager.attackData()) =
        vesk::ResourceHandleBase<PlayerAttackDataFileHandle>(attackFile);
    static_cast<vesk::ResourceHandleBase<PlayerAttackHitDataFileHandle>&>(manager.hitData()) =
        vesk::ResourceHandleBase<PlayerAttackHitDataFileHandle>(hitFile);
}

// A shot standing at a fixed point, which records what its clashes do to it.
class TestShot : public PlayerAttackObject {
public:
    TestShot(AttackOwner* character, const std::shared_ptr<State>& owner, PlayerAttackObjectManager* manager)
        : PlayerAttackObject(character, owner, manager) {}
    const Matrix* getShotMatrix(int32_t index) const override { return index == 0 ? &matrix : nullptr; }
    void cancel() override { ++cancels; }
    void onBarrierHit() override { ++barrierHits; }

    static std::shared_ptr<PlayerAttackObject> make(AttackOwner* character,
                                                    const std::shared_ptr<State>& owner,
                                                    PlayerAttackObjectManager* manager) {
        return std::make_shared<TestShot>(character, owner, manager);
    }

    Matrix matrix;
    int cancels = 0;
    int barrierHits = 0;
};

// A group with one sphere, for part groups and bodies.
inline std::unique_ptr<CHitGroup> sphereGroup(int32_t id, float radius, float x = 0.0f) {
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

// Records the attacks that reach a body.
class BodyRecorder : public CHitCallBackBase {
public:
    void onHit(CHitGroup& /*own*/, CHitGroup& other) override {
        hits.push_back(static_cast<PlayerAttackObject*>(other.getOwnerData()));
    }
    std::vector<PlayerAttackObject*> hits;
};

// The global hit-check manager for the length of a test.
class HitCheckFixture : public ::testing::Test {
protected:
    void SetUp() override {
        HitCheckManager::destroyInstance();
        hitCheck = HitCheckManager::createInstance();
    }
    void TearDown() override {
        PlayerAttackObjectManager::setShotFactory(nullptr);
        HitCheckManager::destroyInstance();
    }

    HitCheckManager* hitCheck = nullptr;
};

}  // namespace attacktest
