#pragma once
// Two fighters, a live motion state, their attack manager with files from the data builder, the
// chronometers and the hit-check manager: the world the shot tests step by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "attack_object_fixture.h"
#include "base/chronometer.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/attack/player_shot_area.h"
#include "combat/attack/player_shot_generator_interval.h"
#include "combat/attack/player_shot_math.h"
#include "combat/attack/player_shot_tracking.h"
#include "combat/hit/hit_check_manager.h"
#include "fighter/player_character.h"
#include "presentation/event_queue.h"

namespace shottest {

using nlohmann::json;
using State = CharacterMotHead::State;
using Vector = BattleCore::Vector;

constexpr float kDegree = 1.0f / 360.0f;

inline bool isFinite(const Vector& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A hit record of a shot that flies straight along +x at one unit per frame for 100 frames.
inline PlayerAttackHitData straightHit() {
    PlayerAttackHitData hit;
    hit.name = "h_shot";
    hit.size0 = 0.5f;
    hit.activeFrames = 100.0f;
    hit.maxDistance = -1.0f;
    hit.aimMode = 5;
    hit.shotCount = 1;
    hit.speed = 60.0f;
    hit.speedLimit = 60.0f;
    hit.homingDelay = -1.0f;
    hit.homingMaxTime = -1.0f;
    hit.homingRange = -1.0f;
    hit.homingEndRange = -1.0f;
    return hit;
}

inline PlayerAttackData shotAttack(uint8_t kind) {
    PlayerAttackData attack;
    attack.name = "shot";
    attack.kind = kind;
    attack.hitCount = 1;
    attack.shotEndurance = 1.0f;
    attack.targetFlags = 1;
    return attack;
}

class ShotFixture : public attacktest::HitCheckFixture {
protected:
    void SetUp() override {
        HitCheckFixture::SetUp();
        ChronometerManager::destroyInstance();
        ChronometerManager::createInstance();
        EventQueue::destroyInstance();
        EventQueue::createInstance();
        PlayerShotGeneratorInterval::registerFactory();
        fighter = std::make_unique<PlayerCharacter>(0);
        opponent = std::make_unique<PlayerCharacter>(1);
        fighter->opponent = opponent.get();
        opponent->opponent = fighter.get();
        opponent->setPosition({10.0f, 0.0f, 0.0f, 1.0f});
        manager = std::make_unique<PlayerAttackObjectManager>(fighter.get());
        owner = attacktest::makeState(1, 1000.0f);
    }

    void TearDown() override {
        manager.reset();
        fighter.reset();
        opponent.reset();
        EventQueue::destroyInstance();
        ChronometerManager::destroyInstance();
        HitCheckFixture::TearDown();
    }

    void loadFiles(const json& attacks, const json& hits) { attacktest::loadFiles(*manager, attacks, hits); }

    // One engine step of the fighter's attacks: before and after the hit checks.
    void step() {
        manager->update();
        manager->postUpdate();
        attacktest::advance(*owner, owner->frame + 1.0f);
    }

    // The running attacks of a class, in activation order.
    template <class T>
    std::vector<std::shared_ptr<T>> running() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& attack : manager->getActiveList())
            if (auto shot = std::dynamic_pointer_cast<T>(attack)) out.push_back(shot);
        return out;
    }

    std::unique_ptr<PlayerCharacter> fighter;
    std::unique_ptr<PlayerCharacter> opponent;
    std::unique_ptr<PlayerAttackObjectManager> manager;
    std::shared_ptr<State> owner;
};

}  // namespace shottest
