#pragma once
// A side the runner plays by itself. The engine always takes the local side's keys from its host,
// so a headless run that wants that side played has the host press them: the autoplayer looks at
// what any host sees (both fighters' positions and hit points through the player queries), between
// engine steps and while the fight runs, and picks its moves with random numbers of its own seed, so a run repeats exactly.
// Header-only, shared by the runner and its tests.
#include <cmath>
#include <cstdint>

#include "battle_core.h"

namespace BattleRunner {

class AutoPlayer {
public:
    // Closer than this the fighter fights; farther it walks in.
    static constexpr float kFightDistance = 1.45f;

    AutoPlayer(int side, uint32_t seed) : side_(side == 1 ? 1 : 0), random_(seed != 0 ? seed : kFallbackSeed) {}

    // Picks the keys of the coming frame; call once before every engine step of the battle.
    void decide() {
        word_ = 0;
        float self[3] = {};
        float other[3] = {};
        // Only while the fight runs: a key during the intro would cut it short.
        if (!BattleCoreGameIsBattleActive() || !BattleCorePlayerGetPosition(side_, self) || !BattleCorePlayerGetPosition(1 - side_, other) ||
            !(BattleCorePlayerGetHp(side_) > 0.0f) || !(BattleCorePlayerGetHp(1 - side_) > 0.0f)) {
            move_ = nullptr;
            return;
        }
        if (move_ && step_ < move_->length) {
            word_ = keysOf(*move_, step_++);
            return;
        }
        move_ = nullptr;
        const float distance = std::fabs(other[0] - self[0]);
        if (!(distance < kFightDistance)) {
            word_ = kForward;
            return;
        }
        move_ = &pick();
        step_ = 0;
        word_ = keysOf(*move_, step_++);
    }

    // The keys decide picked.
    uint32_t word() const { return word_; }

private:
    static constexpr uint32_t kFallbackSeed = 20161025u;
    static constexpr uint32_t kForward = 0x8;  // numpad 6
    static constexpr uint32_t kBack = 0x4;     // numpad 4
    static constexpr uint32_t kJab = 0x10;     // LT
    static constexpr uint32_t kKick = 0x20;    // RT
    static constexpr uint32_t kGuard = 0x2000;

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
        {kGuard, 24, 24, 20},
        {kBack, 10, 10, 10},
        {0, 0, 8, 5},
    };

    static uint32_t keysOf(const Move& move, int step) { return step < move.held ? move.keys : 0; }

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

    int side_;
    uint32_t random_;
    const Move* move_ = nullptr;
    int step_ = 0;
    uint32_t word_ = 0;
};

}  // namespace BattleRunner
