#pragma once
// What each side did in one battle, from the runner's own tally of the engine's events and player
// queries and from the engine's battle statistics (which count player 1's side). Header-only, shared
// by the runner and its tests.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "apps/battle_runner_host.h"
#include "battle_core.h"

namespace BattleRunner {

class BattleSummary {
public:
    struct Side {
        int hits = 0;
        int guardedHits = 0;
        int airHits = 0;
        int shotHits = 0;
        int damage = 0;
        int cards = 0;
        int specials = 0;
        int shots = 0;
        int longestCombo = 0;
        int buffs = 0;
    };

    // Every event of the battle, as it arrives.
    void observe(const EventRecord& event) {
        if (event.name == "evt_damage" && event.payload.size() >= 3 * sizeof(int32_t)) {
            int32_t fields[3];
            std::memcpy(fields, event.payload.data(), sizeof fields);
            Side* side = sideOf(event.value);
            if (!side) return;
            ++(fields[2] != 0 ? side->guardedHits : side->hits);
            // The event arrives in the step of the hit: a defender still off the floor took it there,
            // and an attacker whose shot state still runs landed it with a shot.
            if (fields[2] == 0 && statusBit(1 - event.value, kAirborneBit)) ++side->airHits;
            if (fields[2] == 0 && statusBit(event.value, kShotOutBit)) ++side->shotHits;
            side->damage += fields[0];
        } else if (event.name == "gamesys_use_card") {
            if (Side* side = sideOf(event.value)) ++side->cards;
        } else if (event.name.rfind("evt_shot_", 0) == 0) {
            // Shot spawn events name their side in the first int.
            if (Side* side = sideOf(event.a)) ++side->shots;
        }
    }

    // After every engine step: the special gauge emptying is a special attack used, a new buff slot
    // is a buff that took hold, and the opponent's combo hits measure the combo.
    // Returns a line per buff that took hold this step, for the event list; the text lives until the
    // next call, in storage kept from step to step.
    const std::string& poll(int64_t frame) {
        std::string& lines = lines_;
        lines.clear();
        for (int s = 0; s < 2; ++s) {
            Side& side = sides_[s];
            const int most = BattleCorePlayerGetSurgeGaugeMax(s);
            const int gauge = BattleCorePlayerGetSurgeGauge(s);
            if (most >= 0 && gauge < most && lastGauge_[s] >= most && BattleCoreGameIsBattleActive())
                ++side.specials;
            lastGauge_[s] = gauge;
            side.longestCombo = std::max(side.longestCombo, BattleCorePlayerGetComboDamage(s));
            for (int slot = 0; slot < kBuffSlots; ++slot) {
                int32_t info[4] = {};
                if (const void* record = BattleCorePlayerGetBuffInfo(s, slot))
                    std::memcpy(info, record, sizeof info);
                // A slot whose clock went back holds a new (or refreshed) buff.
                const bool fresh =
                    info[0] != 0 && (info[0] != lastBuff_[s][slot][0] || info[2] < lastBuff_[s][slot][2]);
                if (fresh) {
                    ++side.buffs;
                    char line[128];
                    std::snprintf(line, sizeof line,
                                  "  frame %6lld  buff on P%d  type %d, icon %d, %d frames\n",
                                  static_cast<long long>(frame), s + 1, info[0], info[1], info[3]);
                    lines += line;
                }
                std::memcpy(lastBuff_[s][slot], info, sizeof info);
            }
        }
        return lines;
    }

    // Player 1's longest combo from the engine's statistics, when it has them.
    void takeStatistics() {
        int statistics[5] = {};
        BattleCoreGameGetSettings(statistics);
        sides_[0].longestCombo = std::max(sides_[0].longestCombo, statistics[2]);
    }

    const Side& side(int s) const { return sides_[s == 1 ? 1 : 0]; }

    // One table row per side.
    std::string table() const {
        std::string text =
            "  side  hits  guarded  air hits  shot hits  damage  cards  specials  shots  longest combo  "
            "buffs\n";
        for (int s = 0; s < 2; ++s) {
            const Side& side = sides_[s];
            char line[160];
            std::snprintf(line, sizeof line, "  P%d    %4d  %7d  %8d  %9d  %6d  %5d  %8d  %5d  %13d  %5d\n",
                          s + 1, side.hits, side.guardedHits, side.airHits, side.shotHits, side.damage,
                          side.cards, side.specials, side.shots, side.longestCombo, side.buffs);
            text += line;
        }
        return text;
    }

private:
    static constexpr int kBuffSlots = 4;
    // Room for a step in which every buff slot of both sides takes hold.
    static constexpr size_t kLinesRoom = 2 * kBuffSlots * 128;

    static bool statusBit(int player, int bit) {
        int count = 0;
        const unsigned char* flags = BattleCorePlayerGetStatusFlags(player, &count);
        return flags && count > bit && flags[bit] != 0;
    }

    // Status bits of the player queries: off the floor (the engine's), and the sample scripts' mark
    // of a state that throws a shot. A shot ends with the state that threw it and such a state starts
    // no other attack, so a hit landed while the mark is up is a shot's.
    static constexpr int kAirborneBit = 2;
    static constexpr int kShotOutBit = 33;

    Side* sideOf(int value) { return value == 0 || value == 1 ? &sides_[value] : nullptr; }

    Side sides_[2];
    int lastGauge_[2] = {0, 0};
    int32_t lastBuff_[2][kBuffSlots][4] = {};
    std::string lines_ = std::string(kLinesRoom, '\0');
};

}  // namespace BattleRunner
