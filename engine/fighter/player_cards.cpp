// The fighter's cards and special attack: dealing and refilling the hand, card points, using a card,
// binding a card to the attack it starts, the buttons a move command may use, and the ready-slot
// queries of the CPU opponent.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/character_input.h"
#include "base/game_parameter_source.h"
#include "base/sys/fixed_block_pool.h"
#include "combat/attack/player_attack_object.h"
#include "fighter/player_character.h"
#include "presentation/event_manager.h"
#include "presentation/event_queue.h"

namespace {

using SkillSlot = PlayerCharacter::SkillSlot;

constexpr const char* kEventUseCard = "gamesys_use_card";
constexpr float kFramesPerSecond = 60.0f;
// Added on top of the charge so that a card the host adds charged is ready whatever it had gathered.
constexpr int32_t kChargedAtOnce = 0x1FFFFFFF;
constexpr uint32_t kCardAndSpecialBits = 0x3F0000;
constexpr int32_t kKeyedSlots = 5;

// The slots that take part: below the slot count and held by the hand.
size_t playedSlots(const PlayerCharacter& f) {
    return std::min(f.hand.size(), static_cast<size_t>(std::max(f.skillSlotCount, 0)));
}

int32_t addSaturated(int32_t charge, int64_t points) {
    return static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{charge} + points, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool isCharging(const SkillSlot& slot) {
    return !slot.isEmpty() && slot.charge < slot.skill.cost;
}

const GameParameterRecord& gameRules() {
    return GameParameterSource::currentRules();
}

// A used slot keeps its cost; everything else goes, the host bytes included.
void emptyUsedSlot(SkillSlot& slot) {
    const int32_t cost = slot.skill.cost;
    slot.skill = SkillInfo(0, 1);
    slot.skill.cost = cost;
    slot.skill.hostByteB = 0;
    slot.deckIndex = -1;
    slot.charge = 0;
    slot.timer = 0.0f;
}

}  // namespace

void PlayerCharacter::refillHand() {
    if (fixedHand != 0) return;
    const size_t slots = std::min(handSize(), hand.size());
    for (size_t i = 0; i < slots && static_cast<size_t>(deckReadPosition) < deck.size(); ++i) {
        SkillSlot& slot = hand[i];
        if (!slot.isEmpty()) continue;
        const SkillInfo& next = deck[static_cast<size_t>(deckReadPosition)];
        // The record fills a deck up with empty skills; taking one would leave an "empty" slot that
        // names a deck entry, and using it would count as a card use.
        if (next.id == 0) return;
        slot.skill = next;
        slot.deckIndex = deckReadPosition;
        slot.charge = 0;
        slot.timer = 0.0f;
        ++deckReadPosition;
    }
}

void PlayerCharacter::dealHand() {
    deckReadPosition = 0;
    hand.assign(handSize(), SkillSlot{});
    refillHand();
    if (skillSlotCount >= 1 && !hand.empty()) {
        SkillSlot& first = hand.front();
        if (isCharging(first)) first.charge += first.skill.cost;
    }
}

void PlayerCharacter::addCardToHand(int32_t cardId, bool charged) {
    // Id 0 is the empty skill, not a card.
    if (fixedHand != 1 || cardId == 0) return;
    const auto entry =
        std::find_if(deck.begin(), deck.end(), [cardId](const SkillInfo& s) { return s.id == cardId; });
    if (entry == deck.end()) return;
    const size_t slots = std::min(handSize(), hand.size());
    for (size_t i = 0; i < slots; ++i) {
        SkillSlot& slot = hand[i];
        if (!slot.isEmpty()) continue;
        slot.skill = *entry;
        slot.deckIndex = static_cast<int32_t>(entry - deck.begin());
        slot.charge = 0;
        slot.timer = 0.0f;
        if (charged && slot.charge < slot.skill.cost) slot.charge += kChargedAtOnce;
        return;
    }
}

void PlayerCharacter::addCardPoints(int32_t points) {
    refillHand();
    for (SkillSlot& slot : hand) {
        if (isCharging(slot)) slot.charge = addSaturated(slot.charge, points);
    }
}

void PlayerCharacter::addCardPointsByTime(float timeScale) {
    if (!timeCardPoints) return;
    const GameParameterRecord& rules = gameRules();
    const float interval = rules.card_point_time * kFramesPerSecond;
    refillHand();
    // A time scale that is not a number would stop every timer for the rest of the round.
    if (!std::isfinite(timeScale)) return;
    for (SkillSlot& slot : hand) {
        if (!isCharging(slot)) continue;
        slot.timer += timeScale;
        // An interval that is not a positive number never pays out.
        if (!(interval > 0.0f) || !(slot.timer >= interval)) continue;
        slot.charge = addSaturated(slot.charge, rules.card_point_per_time);
        slot.timer = 0.0f;
    }
}

void PlayerCharacter::useCard(int32_t n) {
    if (n >= 1 && n <= skillSlotCount && static_cast<size_t>(n - 1) < hand.size()) {
        SkillSlot& slot = hand[static_cast<size_t>(n - 1)];
        // An empty slot counts as no card used, whatever deck index it was left with.
        cardUsed = slot.isEmpty() ? -1 : slot.deckIndex;
        emptyUsedSlot(slot);
        EventQueue::post(kEventUseCard, playerIndex, std::make_unique<EventManager::Holder<int>>(n - 1));
    } else if (n == kSpecialSlotNumber) {
        specialGauge = 0;
        specialReady = 0;
    }
}

void PlayerCharacter::bindCardToAttack(int32_t attackId, int32_t deckIndex) {
    if (deckIndex < 0 || static_cast<size_t>(deckIndex) >= deck.size()) return;
    if (!attackManager || attackId == PlayerAttackObjectManager::kNoAttack) return;
    const std::shared_ptr<PlayerAttackObject> attack = attackManager->findObject(attackId);
    if (!attack) return;
    const SkillInfo& card = deck[static_cast<size_t>(deckIndex)];
    // A card without an attribute leaves the fighter's on the attack.
    if (card.hostByteA != 0) attack->setAttribute(card.hostByteA);
    attack->setSkill(std::allocate_shared<SkillInfo>(KV::PoolAllocator<SkillInfo>(), card));
    currentSkill = card;
}

bool PlayerCharacter::isSlotReady(int32_t k) const {
    return k >= 0 && static_cast<size_t>(k) < playedSlots(*this) && hand[static_cast<size_t>(k)].isReady();
}

uint32_t PlayerCharacter::availableButtons(uint32_t mask) const {
    if ((mask & kCardAndSpecialBits) == 0) return mask;
    for (int32_t k = 0; k < kKeyedSlots; ++k) {
        if (!isSlotReady(k)) mask &= ~slotKeyBit(k);
    }
    if (!isSpecialAvailable()) mask &= ~BattleCore::CharacterInput::kSpecialKey;
    return mask;
}

int32_t PlayerCharacter::firstReadySlot() const {
    const auto slots = static_cast<int32_t>(playedSlots(*this));
    for (int32_t k = 0; k < slots; ++k) {
        if (hand[static_cast<size_t>(k)].isReady()) return k;
    }
    return -1;
}

int32_t PlayerCharacter::readySlotOfCategory(uint8_t category) const {
    const auto slots = static_cast<int32_t>(playedSlots(*this));
    for (int32_t k = 0; k < slots; ++k) {
        const SkillSlot& slot = hand[static_cast<size_t>(k)];
        if (slot.isReady() && slot.skill.category == category) return k;
    }
    return -1;
}

int32_t PlayerCharacter::countReadySlots(uint8_t category) const {
    const size_t slots = playedSlots(*this);
    int32_t ready = 0;
    for (size_t k = 0; k < slots; ++k) {
        if (hand[k].isReady() && hand[k].skill.category == category) ++ready;
    }
    return ready;
}

uint32_t PlayerCharacter::slotKeyBit(int32_t k) {
    return k >= 0 && k < kKeyedSlots ? BattleCore::CharacterInput::kSkillSlotKey0 << k : 0;
}

int32_t PlayerCharacter::readySlot() const {
    const auto slots = static_cast<int32_t>(playedSlots(*this));
    int32_t best = -1;
    for (int32_t k = 0; k < slots; ++k) {
        const SkillSlot& slot = hand[static_cast<size_t>(k)];
        if (!slot.isReady()) continue;
        // Only a category that comes strictly earlier displaces the one found first.
        if (best < 0 ||
            compareCategory(slot.skill.category, hand[static_cast<size_t>(best)].skill.category) < 0)
            best = k;
    }
    return best;
}
