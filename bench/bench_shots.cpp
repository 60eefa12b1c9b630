// Cost of one step of twenty tracking shots in flight: the attack manager's two passes (each shot
// homing on the opponent, moving, rebuilding its matrix and switching its groups), then with the
// attack pass of the hit checks over their groups as well, and last with ten plain attacks running
// beside the shots in the same manager. BM_ShotsWithAttacks/<shots>/<attacks> and
// BM_ShotsMovingOnly/<shots> give the same step for other counts, to show how the cost grows.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/chronometer.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/attack/player_shot_generator_interval.h"
#include "combat/attack/player_shot_tracking.h"
#include "combat/hit/hit_check_manager.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/player_character.h"
#include "tools/datatool/attack_data_writer.h"

namespace {

using nlohmann::json;

constexpr int kShots = 20;
constexpr int kPlainAttacks = 10;
// A generator keeps at most 64 shots in flight: larger volleys are fired by several.
constexpr int kShotsPerVolley = 40;

std::shared_ptr<uint8_t[]> copyOf(const std::vector<uint8_t>& bytes) {
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

// A volley of shots fanned out at once, homing on the opponent for as long as the benchmark runs,
// drifting sideways (driftSide) or not.
const json kAttacks = {
    {"records",
     {{{"name", "volley"}, {"kind", 2}, {"hitCount", 1}, {"shotEndurance", 1}, {"targetFlags", 1}}}}};
json volleyHits(int shots, int driftSide) {
    return {{"records",
             {{{"name", "h_volley"},    {"part", 4294967295u},  {"size0", 0.3},       {"activeFrames", 1e9},
               {"maxDistance", -1},     {"aimMode", 2},         {"scatter", 3},       {"shotCount", shots},
               {"shotInterval", 0},     {"spreadYaw", 4},       {"speed", 30},        {"speedLimit", 30},
               {"homingYawGain", 20},   {"homingYawMin", -90},  {"homingYawMax", 90}, {"homingPitchGain", 20},
               {"homingPitchMin", -90}, {"homingPitchMax", 90}, {"homingDelay", -1},  {"homingMaxTime", -1},
               {"homingRange", -1},     {"homingEndRange", -1}, {"driftSide", driftSide}}}}};
}

// Plain attacks, each with a shape of its own and inside its active window for the whole run.
void addPlainAttacks(json& attacks, json& hits, int count) {
    attacks["records"].push_back({{"name", "multi"}, {"hitCount", 1000000}, {"targetFlags", 1}});
    for (int part = 0; part < count; ++part) {
        hits["records"].push_back({{"name", "h" + std::to_string(part)},
                                   {"part", 4294967295u},
                                   {"size0", 0.3 + 0.05 * part},
                                   {"activeFrames", 1.0e6}});
    }
}

struct Battle {
    // shots split into volleys of at most kShotsPerVolley, each with its own generator.
    explicit Battle(int shots = kShots, int plainAttacks = 0, int driftSide = 1) : shots(shots) {
        ChronometerManager::createInstance();
        HitCheckManager::createInstance();
        PlayerShotGeneratorInterval::registerFactory();
        fighter.opponent = &opponent;
        opponent.opponent = &fighter;
        opponent.setPosition({8.0f, 0.0f, 1.0f, 1.0f});
        auto attackFile = std::make_shared<PlayerAttackDataFileHandle>();
        const int volleys = (shots + kShotsPerVolley - 1) / kShotsPerVolley;
        json attacks = kAttacks;
        json hits = volleyHits(shots / volleys, driftSide);
        if (plainAttacks > 0) addPlainAttacks(attacks, hits, plainAttacks);
        const std::vector<uint8_t> attackBytes = datatool::attackDataFromJson(attacks).build();
        attackFile->attach(copyOf(attackBytes), attackBytes.size());
        auto hitFile = std::make_shared<PlayerAttackHitDataFileHandle>();
        const std::vector<uint8_t> hitBytes = datatool::attackHitDataFromJson(hits).build();
        hitFile->attach(copyOf(hitBytes), hitBytes.size());
        static_cast<vesk::ResourceHandleBase<PlayerAttackDataFileHandle>&>(manager.attackData()) =
            vesk::ResourceHandleBase<PlayerAttackDataFileHandle>(attackFile);
        static_cast<vesk::ResourceHandleBase<PlayerAttackHitDataFileHandle>&>(manager.hitData()) =
            vesk::ResourceHandleBase<PlayerAttackHitDataFileHandle>(hitFile);
        owner->id = 1;
        owner->lines[0].layer = 0;
        for (int i = 0; i < volleys; ++i) manager.createAttack(owner, "volley", "h_volley", 0.0f);
        if (plainAttacks > 0) {
            for (int i = 0; i < plainAttacks; ++i) {
                auto state = std::make_shared<CharacterMotHead::State>();
                state->id = i + 2;
                state->lines[0].layer = 0;
                plainStates.push_back(state);
                manager.createAttack(state, "multi", ("h" + std::to_string(i)).c_str(), 0.0f);
            }
        }
        // Let the shots settle into flight before measuring.
        for (int i = 0; i < 10; ++i) step(false);
    }
    ~Battle() {
        manager.clear();
        PlayerAttackObjectManager::setShotFactory(nullptr);
        HitCheckManager::destroyInstance();
        ChronometerManager::destroyInstance();
    }

    void step(bool hitChecks) {
        manager.update();
        if (hitChecks) HitCheckManager::getInstance()->runAttackPass(1.0f);
        manager.postUpdate();
        for (auto& state : plainStates) {
            state->previousFrame = state->frame;
            state->frame += 1.0f;
        }
        owner->previousFrame = owner->frame;
        owner->frame += 1.0f;
    }

    size_t shotsInFlight() const {
        size_t count = 0;
        for (const auto& attack : manager.getActiveList())
            if (dynamic_cast<const PlayerShotTracking*>(attack.get())) ++count;
        return count;
    }

    const int shots;
    PlayerCharacter fighter{0};
    PlayerCharacter opponent{1};
    PlayerAttackObjectManager manager{&fighter};
    std::shared_ptr<CharacterMotHead::State> owner = std::make_shared<CharacterMotHead::State>();
    std::vector<std::shared_ptr<CharacterMotHead::State>> plainStates;
};

void runSteps(benchmark::State& state, bool hitChecks, int shots = kShots, int plainAttacks = 0,
              bool broadPhase = true, int driftSide = 1) {
    Battle battle(shots, plainAttacks, driftSide);
    HitCheckManager::getInstance()->setBroadPhase(broadPhase);
    if (battle.shotsInFlight() != static_cast<size_t>(shots)) {
        state.SkipWithError("the volley is not in flight");
        return;
    }
    for (auto _ : state) {
        battle.step(hitChecks);
        benchmark::ClobberMemory();
    }
    if (battle.shotsInFlight() != static_cast<size_t>(shots))
        state.SkipWithError("shots ended during the run");
    state.SetItemsProcessed(state.iterations() * shots);
    state.counters["active"] = static_cast<double>(battle.manager.getActiveList().size());
}

void BM_TwentyTrackingShotsStep(benchmark::State& state) {
    runSteps(state, false);
}
BENCHMARK(BM_TwentyTrackingShotsStep);

void BM_TwentyTrackingShotsStepWithHitChecks(benchmark::State& state) {
    runSteps(state, true);
}
BENCHMARK(BM_TwentyTrackingShotsStepWithHitChecks);

void BM_TenAttacksAndTwentyShotsStepWithHitChecks(benchmark::State& state) {
    runSteps(state, true, kShots, kPlainAttacks);
}
BENCHMARK(BM_TenAttacksAndTwentyShotsStepWithHitChecks);

void BM_ShotsMovingOnly(benchmark::State& state) {
    runSteps(state, false, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ShotsMovingOnly)->Arg(10)->Arg(20)->Arg(40)->Arg(80);

// With the hit checks: the series whose growth from 10 to 80 shots should stay close to linear.
void BM_ShotsWithAttacks(benchmark::State& state) {
    runSteps(state, true, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_ShotsWithAttacks)->Args({10, 10})->Args({20, 10})->Args({40, 10})->Args({80, 10});

// The same shots without side drift, as the sample data's shots fly.
void BM_ShotsWithAttacksNoDrift(benchmark::State& state) {
    runSteps(state, true, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true, 0);
}
BENCHMARK(BM_ShotsWithAttacksNoDrift)->Args({80, 10});

// The same with every pair of groups tested, as the reference the broad phase is measured against.
void BM_ShotsWithAttacksEveryPair(benchmark::State& state) {
    runSteps(state, true, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
}
BENCHMARK(BM_ShotsWithAttacksEveryPair)->Args({10, 10})->Args({20, 10})->Args({40, 10})->Args({80, 10});

}  // namespace

BENCHMARK_MAIN();
