/*
 * Reads a real fighter's fields on each call and keeps no copy of them, so the CPU sees the
 * fighter's present state. Each getter checks for a null fighter first and then gives a fallback
 * value. The one thing kept is the opponent's view, built on demand.
 */
#include "versus/cpu_fighter_view_player.h"

#include <algorithm>

#include "fighter/player_character.h"

bool CpuFighterViewPlayer::hasStatus() const {
    return fighter_ && fighter_->getStatus() != nullptr;
}

bool CpuFighterViewPlayer::checkStatus(uint32_t id) const {
    const PlayerStatus* status = fighter_ ? fighter_->getStatus() : nullptr;
    return status && status->checkStatus(id);
}

float CpuFighterViewPlayer::positionX() const {
    return fighter_ ? fighter_->getPosition().x : 0.0f;
}

float CpuFighterViewPlayer::health() const {
    // The barrier counts here but not in maxHealth(), so hp 80 with barrier 40 over maxHp 100
    // makes a ratio of 1.2.
    return fighter_ ? fighter_->hp + fighter_->barrier : 0.0f;
}

float CpuFighterViewPlayer::maxHealth() const {
    return fighter_ ? fighter_->maxHp : 0.0f;
}

int32_t CpuFighterViewPlayer::specialGauge() const {
    return fighter_ ? fighter_->specialGauge : 0;
}

int32_t CpuFighterViewPlayer::specialGaugeMax() const {
    return fighter_ ? fighter_->specialGaugeMax : 0;
}

int32_t CpuFighterViewPlayer::skillSlotCount() const {
    if (!fighter_) return 0;
    const auto held =
        static_cast<int32_t>(std::min<size_t>(fighter_->hand.size(), PlayerCharacter::kHandCapacity));
    // Never more than the hand holds and never negative, which is what lets skillSlot() index the
    // hand after checking against this count.
    return std::clamp(fighter_->skillSlotCount, 0, held);
}

CpuSkillSlot CpuFighterViewPlayer::skillSlot(int32_t index) const {
    if (index < 0 || index >= skillSlotCount()) return {};
    const PlayerCharacter::SkillSlot& slot = fighter_->hand[static_cast<size_t>(index)];
    CpuSkillSlot view;
    view.active = !slot.isEmpty();
    view.cost = slot.skill.cost;
    view.kind = static_cast<int8_t>(slot.skill.category);
    view.charge = slot.charge;
    return view;
}

int32_t CpuFighterViewPlayer::characterId() const {
    return fighter_ ? fighter_->characterId : -1;
}

float CpuFighterViewPlayer::wallDistance() const {
    return fighter_ ? fighter_->getWallDistance() : PlayerCharacter::kDefaultWallDistance;
}

const CpuFighterView* CpuFighterViewPlayer::opponent() const {
    const PlayerCharacter* other = fighter_ ? fighter_->opponent : nullptr;
    if (!other) return nullptr;
    // Rebuilt only when the link points to another fighter, which destroys the earlier view and
    // ends pointers to it. Building on demand also keeps two fighters that name each other from
    // creating views without end.
    if (!opponent_ || opponent_->fighter_ != other) opponent_ = std::make_unique<CpuFighterViewPlayer>(other);
    return opponent_.get();
}
