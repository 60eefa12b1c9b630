#pragma once
// The main HUD component as the battle scene drives it: both status panels (side 0 the local player),
// the timer, the special gauge and the damage numbers. A least form until the HUD work lands: it keeps
// the last value of each and the damage numbers shown.
#include <array>
#include <cstdint>
#include <vector>

#include "battle_core_messages.h"
#include "game/battle/bridge/battle_player_setup.h"
#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

class BattleHudView : public platform::Behaviour {
public:
    static constexpr int kBuffSlots = 4;

    struct Side {
        int32_t characterId = 0;
        float hpRatio = 1.0f;
        bool skillReady = false;
        int32_t comboDamage = 0;
        int32_t comboHits = 0;
        int32_t winMarks = 0;
        std::array<BattleBuffInfo, kBuffSlots> buffs{};
    };
    struct DamageNumber {
        int32_t value = 0;
        platform::Vector3 position;
    };

    void BindSide(int side, const BattlePlayerSetup& record) {
        if (valid(side)) sides_[index(side)].characterId = record.CharacterId;
    }
    void SetModeObjectVisible(bool visible) { modeObjectVisible_ = visible; }
    void SetTime(float seconds) { time_ = seconds; }
    void SetSkillReady(int side, bool ready) {
        if (valid(side)) sides_[index(side)].skillReady = ready;
    }
    // A null record empties the slot.
    void SetBuff(int side, int slot, const BattleBuffInfo* buff) {
        if (!valid(side) || slot < 0 || slot >= kBuffSlots) return;
        sides_[index(side)].buffs[static_cast<std::size_t>(slot)] = buff ? *buff : BattleBuffInfo{};
    }
    void SetHpRatio(int side, float ratio) {
        if (valid(side)) sides_[index(side)].hpRatio = ratio;
    }
    void SetComboDamage(int side, int32_t damage) {
        if (valid(side)) sides_[index(side)].comboDamage = damage;
    }
    void SetComboHits(int side, int32_t hits) {
        if (valid(side)) sides_[index(side)].comboHits = hits;
    }
    void SetWinMarks(int side, int32_t marks) {
        if (valid(side)) sides_[index(side)].winMarks = marks;
    }
    void SetGaugeFull(bool full) { gaugeFull_ = full; }
    void ShowDamageNumber(int32_t value, const platform::Vector3& position) {
        damageNumbers_.push_back({value, position});
    }
    void PlaySpecialCardUsed(int32_t card) { specialCardsUsed_.push_back(card); }

    const Side& get_Side(int side) const { return sides_[valid(side) ? index(side) : 0]; }
    bool get_ModeObjectVisible() const { return modeObjectVisible_; }
    float get_Time() const { return time_; }
    bool get_GaugeFull() const { return gaugeFull_; }
    const std::vector<DamageNumber>& get_DamageNumbers() const { return damageNumbers_; }
    const std::vector<int32_t>& get_SpecialCardsUsed() const { return specialCardsUsed_; }

private:
    static bool valid(int side) { return side == 0 || side == 1; }
    static std::size_t index(int side) { return static_cast<std::size_t>(side); }

    std::array<Side, 2> sides_{};
    bool modeObjectVisible_ = false;
    float time_ = 0.0f;
    bool gaugeFull_ = false;
    std::vector<DamageNumber> damageNumbers_;
    std::vector<int32_t> specialCardsUsed_;
};
