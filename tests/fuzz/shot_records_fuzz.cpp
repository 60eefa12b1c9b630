// Shot records of any values: the bytes fill the numeric fields of an attack-hit record and the shot
// fields of an attack record, and the shot time; a generator of those records then runs for a
// number of steps with placement changes between them. Never a crash, undefined behaviour, a step
// that does not end or more shots in one step than the generator's bound.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/chronometer.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/attack/player_shot_generator_interval.h"
#include "combat/hit/hit_check_manager.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/player_character.h"

namespace {

constexpr int kSteps = 48;
// The hit checks are quadratic in the groups; past this many attacks a run says nothing new.
constexpr size_t kMaxAttacks = 400;
// Nor past this many shots made in all: short-lived shots made at the generator's bound every step
// spent most of the fuzzing time making and dropping shots.
constexpr size_t kMaxShotsMade = 256;

// Reads the input front to back; past its end every value is 0.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <class T>
    T read() {
        T value{};
        if (at_ + sizeof(T) <= size_) std::memcpy(&value, data_ + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    float f() { return read<float>(); }
    uint8_t u8() { return read<uint8_t>(); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

PlayerAttackHitData hitFrom(Bytes& in) {
    PlayerAttackHitData h;
    h.part = in.read<uint32_t>();
    h.size0 = in.f();
    h.size1 = in.f();
    h.size2 = in.f();
    for (float& v : h.offset) v = in.f();
    for (float& v : h.rotation) v = in.f();
    h.startFrame = in.f();
    h.activeFrames = in.f();
    h.maxDistance = in.f();
    h.endFlags = in.u8();
    h.endFlags2 = in.u8();
    h.shape = in.read<uint32_t>();
    h.spawnPart = in.read<uint32_t>();
    h.aimMode = in.u8();
    h.scatter = in.u8();
    h.yawBias = in.read<int16_t>();
    h.pitchBias = in.read<int16_t>();
    h.groundStop = in.u8();
    h.shotCount = in.read<int32_t>();
    h.shotInterval = in.f();
    h.speed = in.f();
    h.acceleration = in.f();
    h.accelStartFrame = in.f();
    h.speedLimit = in.f();
    h.gravity = in.f();
    h.maxFallSpeed = in.f();
    h.fallAccel = in.f();
    h.homingYawGain = in.f();
    h.homingYawMin = in.f();
    h.homingYawMax = in.f();
    h.homingPitchGain = in.f();
    h.homingPitchMin = in.f();
    h.homingPitchMax = in.f();
    h.homingDelay = in.f();
    h.homingMaxTime = in.f();
    h.homingRange = in.f();
    h.homingEndRange = in.f();
    h.homingRangeRef = in.read<uint32_t>();
    h.homingEndRef = in.read<uint32_t>();
    h.timeBase = in.read<uint32_t>();
    h.followTag = in.read<int16_t>();
    h.follow2Tag = in.read<int16_t>();
    h.spreadYaw = in.f();
    h.spreadPitch = in.f();
    for (float& v : h.aimOffset) v = in.f();
    h.driftSide = in.f();
    h.driftUp = in.f();
    h.followPart = in.u8();
    h.stopResistant = in.u8();
    h.homingAxes = in.u8();
    h.homingStartAge = in.f();
    h.stopOnOwnerHit = in.u8();
    // The follow-ups name the generator's own records; the manager has no files, so they fail.
    h.name = "h_fuzz";
    h.followAttackName = "fuzz";
    h.followHitName = "h_fuzz";
    return h;
}

PlayerAttackData attackFrom(Bytes& in) {
    PlayerAttackData a;
    a.name = "fuzz";
    a.kind = static_cast<uint8_t>(2 + in.u8() % 3);  // tracking, beam or area shots
    a.shotEndurance = in.f();
    a.hitCount = in.read<int32_t>();
    a.rehitInterval = in.f();
    a.freeTiming = in.u8() & 1;
    a.targetFlags = in.u8();
    a.clashFlags = in.u8();
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    ChronometerManager::createInstance();
    HitCheckManager::createInstance();
    const float shotSpeed = in.f();
    ChronometerManager::getInstance()
        ->getChronometer(ChronometerManager::kPlayer0ShotSlot)
        ->setSpeed(shotSpeed);
    {
        // Built once per process (a fighter's set-up costs more than most runs); each run starts them
        // from their reset state.
        static PlayerCharacter& fighter = *new PlayerCharacter(0);
        static PlayerCharacter& opponent = *new PlayerCharacter(1);
        for (PlayerCharacter* each : {&fighter, &opponent}) {
            each->resetState();
            each->setPosition({0.0f, 0.0f, 0.0f, 1.0f});
            each->rotation = {0.0f, 0.0f, 0.0f, 0.0f};
        }
        fighter.opponent = &opponent;
        opponent.opponent = &fighter;
        opponent.setPosition({in.f(), in.f(), in.f(), 1.0f});
        fighter.rotation = {in.f(), in.f(), in.f(), 0.0f};
        fighter.random.seed(in.read<int32_t>());
        PlayerAttackObjectManager manager(&fighter);
        auto owner = std::make_shared<CharacterMotHead::State>();
        owner->id = 1;
        owner->lines[0].layer = 0;

        const PlayerAttackHitData hit = hitFrom(in);
        const PlayerAttackData attack = attackFrom(in);
        auto generator =
            std::make_shared<PlayerShotGeneratorInterval>(&fighter, owner, &manager, hit, attack, in.f());
        generator->setup(attack, hit, 0.0f);
        manager.activate(generator);

        size_t made = 0;
        for (int step = 0;
             step < kSteps && manager.getActiveList().size() < kMaxAttacks && made < kMaxShotsMade; ++step) {
            const size_t before = manager.getActiveList().size();
            manager.update();
            made += manager.getActiveList().size() - std::min(manager.getActiveList().size(), before);
            HitCheckManager::getInstance()->runAttackPass(1.0f);
            manager.postUpdate();
            if (manager.getActiveList().size() > before + PlayerShotGeneratorInterval::kMaxShotsPerStep)
                __builtin_trap();
            owner->previousFrame = owner->frame;
            owner->frame += 1.0f;
            switch (in.u8() % 8) {
                case 0:
                    generator->setPosition({in.f(), in.f(), in.f(), 1.0f});
                    break;
                case 1:
                    generator->setVelocity({in.f(), in.f(), in.f(), 1.0f});
                    break;
                case 2:
                    generator->setHeading({in.f(), in.f(), in.f(), 1.0f});
                    break;
                case 3:
                    generator->setOrientation({in.f(), in.f(), in.f(), 1.0f});
                    break;
                case 4:
                    for (const auto& shot : manager.getActiveList()) {
                        if (!shot) continue;
                        shot->onHit();
                        shot->triggerFollowUps(in.read<int16_t>());
                        shot->reduceSteering(in.f());
                        shot->onBarrierHit();
                    }
                    break;
                case 5:
                    generator->cancel();
                    break;
                default:
                    break;
            }
        }
        manager.clear();
    }
    HitCheckManager::destroyInstance();
    ChronometerManager::destroyInstance();
    return 0;
}
