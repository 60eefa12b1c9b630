#pragma once
// A side a headless host plays by itself (the battle runner's, the headless game's). The engine always
// takes the local side's keys from its host, so a run that wants that side played has the host press
// them: the autoplayer looks at
// what any host sees (both fighters' positions and hit points through the player queries), between
// engine steps and while the fight runs, and picks its moves with random numbers of its own seed, so a run repeats exactly.
// In reach it plays a ready card, opening by turns with a card or the launcher each time it comes
// into reach; it plays the special attack whenever the gauge allows it, and a fighter with a shot on
// its kick button (the sample shot fighter) also throws it from afar now and then.
// It reads the engine only through its C entry points, so a tool's own table (the battle runner's)
// and the game's serve alike. Header-only.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "battle_core.h"

// The engine queries the autoplayer reads.
struct BattleAutoPlayerQueries {
    decltype(&::BattleCoreGameIsBattleActive) GameIsBattleActive = nullptr;
    decltype(&::BattleCorePlayerGetPosition) PlayerGetPosition = nullptr;
    decltype(&::BattleCorePlayerGetHp) PlayerGetHp = nullptr;
    decltype(&::BattleCorePlayerGetSurgeGauge) PlayerGetSurgeGauge = nullptr;
    decltype(&::BattleCorePlayerGetSurgeGaugeMax) PlayerGetSurgeGaugeMax = nullptr;
    decltype(&::BattleCorePlayerGetSkillInfo) PlayerGetSkillInfo = nullptr;

    // The same entries of any table of entry-point pointers named without their prefix.
    template <class Table>
    static BattleAutoPlayerQueries Of(const Table& table) {
        BattleAutoPlayerQueries queries;
        queries.GameIsBattleActive = table.GameIsBattleActive;
        queries.PlayerGetPosition = table.PlayerGetPosition;
        queries.PlayerGetHp = table.PlayerGetHp;
        queries.PlayerGetSurgeGauge = table.PlayerGetSurgeGauge;
        queries.PlayerGetSurgeGaugeMax = table.PlayerGetSurgeGaugeMax;
        queries.PlayerGetSkillInfo = table.PlayerGetSkillInfo;
        return queries;
    }
};

class BattleAutoPlayer {
public:
    // Closer than this the fighter fights; farther it walks in.
    static constexpr float kFightDistance = 1.45f;

    // Farthest distance from which a fighter with a shot throws it; 0 for a fighter without one.
    static constexpr float kShotReach = 6.0f;

    BattleAutoPlayer(int side, uint32_t seed, float shotReach, const BattleAutoPlayerQueries& engine)
        : engine_(engine),
          side_(side == 1 ? 1 : 0),
          random_(seed != 0 ? seed : kFallbackSeed),
          shotReach_(shotReach) {}

    // Picks the keys of the coming frame; call once before every engine step of the battle.
    void decide() {
        word_ = 0;
        float self[3] = {};
        float other[3] = {};
        // Only while the fight runs: a key during the intro would cut it short.
        if (!engine_.GameIsBattleActive() || !engine_.PlayerGetPosition(side_, self) ||
            !engine_.PlayerGetPosition(1 - side_, other) || !(engine_.PlayerGetHp(side_) > 0.0f) ||
            !(engine_.PlayerGetHp(1 - side_) > 0.0f)) {
            move_ = nullptr;
            return;
        }
        if (move_ && step_ < move_->length) {
            word_ = keysOf(*move_, step_++);
            return;
        }
        // The special attack throws a shot, so it goes at any distance.
        if (specialReady()) return start(kSpecial);
        const float distance = std::fabs(other[0] - self[0]);
        if (!(distance < kFightDistance)) {
            opened_ = false;
            // About twice a second of walking in, a shot when the opponent is within its reach.
            if (distance < shotReach_ && next() % kShotChance == 0) return start(kShot);
            move_ = nullptr;
            word_ = kForward;
            return;
        }
        // Each time it comes into reach it opens with the launcher or a ready card, by turns, so that
        // each fight shows its air combo and its cards even when shots keep driving it back.
        const int slot = readyCardSlot();
        const bool launch = !opened_ && (launchNext_ || slot < 0);
        if (!opened_) {
            opened_ = true;
            launchNext_ = !launch;
        }
        if (launch) return start(kLauncher);
        if (slot >= 0) {
            card_ = Move{kFirstCardKey << slot, 2, kCardLength, 0};
            return start(card_);
        }
        start(pick());
    }

    // The keys decide picked.
    uint32_t word() const { return word_; }

private:
    static constexpr uint32_t kFallbackSeed = 20161025u;
    static constexpr uint32_t kForward = 0x8;  // numpad 6
    static constexpr uint32_t kBack = 0x4;     // numpad 4
    static constexpr uint32_t kDown = 0x2;     // numpad 2
    static constexpr uint32_t kJab = 0x10;     // LT
    static constexpr uint32_t kKick = 0x20;    // RT
    static constexpr uint32_t kGuard = 0x2000;
    static constexpr uint32_t kFirstCardKey = 0x10000;  // S1; S2 and S3 follow
    static constexpr uint32_t kSpecialKey = 0x200000;   // SP
    // Hand slots with a key in the sample fighters' scripts.
    static constexpr int kKeyedCards = 3;
    static constexpr int kCardLength = 36;

    // Keys held for the first frames of a move, then nothing until it ends.
    struct Move {
        uint32_t keys;
        int held;
        int length;
        int weight;
    };
    static constexpr Move kMoves[] = {
        {kJab, 2, 18, 40},
        {kKick, 2, 26, 25},
        {kDown | kKick, 2, 42, 15},
        {kGuard, 24, 24, 20},
        {kBack, 10, 10, 10},
        {0, 0, 8, 5},
    };

    static constexpr Move kSpecial = {kSpecialKey, 2, 74, 0};
    // The kick button from afar: the shot, held until its state is over.
    static constexpr Move kShot = {kKick, 2, 62, 0};
    static constexpr uint32_t kShotChance = 30;
    // Down and kick: the launcher and its air follow-up.
    static constexpr Move kLauncher = {kDown | kKick, 2, 42, 0};

    bool specialReady() const {
        const int most = engine_.PlayerGetSurgeGaugeMax(side_);
        return most >= 0 && engine_.PlayerGetSurgeGauge(side_) >= most;
    }

    // The first keyed slot whose card has its points (id, points, cost lead the slot's record).
    int readyCardSlot() const {
        for (int slot = 0; slot < kKeyedCards; ++slot) {
            const void* record = engine_.PlayerGetSkillInfo(side_, slot);
            if (!record) continue;
            int32_t fields[3];
            std::memcpy(fields, record, sizeof fields);
            if (fields[0] != 0 && fields[1] >= fields[2]) return slot;
        }
        return -1;
    }

    static uint32_t keysOf(const Move& move, int step) { return step < move.held ? move.keys : 0; }

    // The move's first frame.
    void start(const Move& move) {
        move_ = &move;
        step_ = 0;
        word_ = keysOf(move, step_++);
    }

    const Move& pick() {
        int total = 0;
        for (const Move& move : kMoves) total += move.weight;
        int mark = static_cast<int>(next() % static_cast<uint32_t>(total));
        for (const Move& move : kMoves) {
            if (mark < move.weight) return move;
            mark -= move.weight;
        }
        return kMoves[0];
    }

    // xorshift32: small, and the same on every platform.
    uint32_t next() {
        random_ ^= random_ << 13;
        random_ ^= random_ >> 17;
        random_ ^= random_ << 5;
        return random_;
    }

    BattleAutoPlayerQueries engine_;
    int side_;
    uint32_t random_;
    float shotReach_;
    const Move* move_ = nullptr;
    Move card_ = {};
    bool opened_ = false;
    bool launchNext_ = true;
    int step_ = 0;
    uint32_t word_ = 0;
};
