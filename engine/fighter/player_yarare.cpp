/*
 * Turns the attacks that reached a fighter into damage, stun, knock-back, combo counts and events.
 * classifyReceivedHits first filters the received list and gives each surviving entry a situation;
 * decideYarare then works through that list in order and pushes one record per accepted hit to
 * hitHistory; applyYarare puts one chosen record into effect on both fighters. Combo counts, total
 * damage and gains run on from record to record, so the newest one carries the sums of the whole
 * pass. Angles are mostly handled in turns, where 0.5 is half a turn, while knock-back records
 * keep radians.
 */
#include "fighter/player_yarare.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/battle_type.h"
#include "base/character_input.h"
#include "base/game_parameter_source.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/player_attack_object.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_character.h"
#include "presentation/battle_voice_director.h"
#include "presentation/event_manager.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_player.h"

namespace {

// The largest float below 2^31; both ends convert exactly.
constexpr float kHighestInt = 2147483520.0f;
constexpr float kLowestInt = -2147483648.0f;

// Status numbers the hit reactions read and write.
constexpr uint32_t kBitAirborneHit = PlayerStatus::kAirborneHit;
constexpr uint32_t kBitAirborne = PlayerStatus::kAirborne;
constexpr uint32_t kBitDown = PlayerStatus::kDown;
constexpr uint32_t kBitAutoGuard = PlayerStatus::kAutoGuard;
constexpr uint32_t kBitNoDamage = 19;
constexpr uint32_t kBitCardFirst = 28;
constexpr uint32_t kBitCardLast = 31;
constexpr uint32_t kBitCardSelect = 30;
constexpr uint32_t kBitCardExtra = 32;
constexpr uint32_t kBitSurge = PlayerStatus::kSurgeBlow;
// Int statuses that hold the guard state of levels 0, 1 and 2; bit i of an attack's guardLevels
// refers to entry i.
constexpr uint32_t kGuardStates[3] = {0x1000, 0x1001, 0x1002};
constexpr uint32_t kReactionClass = PlayerStatus::kGuardMode;
constexpr uint32_t kStunFrames = PlayerStatus::kStunFrames;

// Guard states of a guard level.
constexpr int32_t kGuardNormal = 0;
constexpr int32_t kGuardGuarding = 1;
constexpr int32_t kGuardImmune = 3;
constexpr int32_t kGuardArmor = 4;
// Reaction classes (int status 0x1003).
constexpr int32_t kClassGuardStun = 1;
constexpr int32_t kClassHitStun = 2;
constexpr int32_t kClassGuardByKey = 3;
// Input keys that guard high (levels 0 and 1) and low (level 2) in a guard-by-key reaction.
constexpr uint32_t kKeyGuardHigh = 0x4000;
constexpr uint32_t kKeyGuardLow = 0x8000;
constexpr int32_t kDamageModeNoCount = 1;
constexpr int kShapelessFlag = PlayerAttackObject::kShapelessFlagBit;
constexpr int kAlternativeFlag = 18;
constexpr int32_t kLongCombo = 5;
constexpr int32_t kRootStateId = 0;

// The attacker's modifier pairs in its record stats. The pairs that other rules read (card costs
// 9 to 14, the low-HP threshold 16) keep their places; these follow in their order of declaration.
namespace Pair {
constexpr int kNormal = 0;
constexpr int kNormalAlternative = 1;
// Category pairs of skill categories 0 to 4 (declared in the order 1, 3, 2, 0, 4).
constexpr int kCategory[5] = {5, 2, 4, 3, 6};
constexpr int kAttributeCard = 7;
constexpr int kAttributeNormal = 8;
constexpr int kNormalCommon = 15;
constexpr int kAttributeCommon = 17;
constexpr int kCardCommon = 18;
constexpr int kLongCombo = 19;
constexpr int kLongComboBarrier = 20;
constexpr int kLongComboCardPoints = 21;
constexpr int kMode1 = 22;
constexpr int kMode1Guard = 23;
constexpr int kMode0 = 24;
constexpr int kMode1Barrier = 25;
constexpr int kMode1DefenceBarrier = 26;
constexpr int kNormalBarrier = 27;
}  // namespace Pair

// The attack bonus: the second effect values, in pairs.
constexpr int kBonusNormal = 0;
constexpr int kBonusCard = 1;
constexpr int kBonusSurge = 2;

constexpr const char* kGuardSoundEvent = "evt_guard_se";
constexpr const char* kDamageEvent = "evt_damage";
constexpr const char* kCharacterSoundEvent = "evt_sound_characterse";
constexpr const char* kShapelessHitEvent = "evt_hit";
constexpr const char* kAttributeEvents[] = {"evt_hit_earth", "evt_hit_water",    "evt_hit_lightning",
                                            "evt_hit_fire",  "evt_hit_darkness", "evt_hit_light"};

// A null fighter, or one without a status, reads as false, so callers can pass opponent or the
// attacker without a check of their own.
bool bit(const PlayerCharacter* fighter, uint32_t id) {
    const PlayerStatus* status = fighter ? fighter->getStatus() : nullptr;
    return status && status->checkStatus(id);
}

// An attack without a card reads as the empty skill.
const SkillInfo& skillOf(const PlayerAttackObject& attack) {
    static const SkillInfo kNoCard(0, 1);
    return attack.getSkill() ? *attack.getSkill() : kNoCard;
}

// One set status out of 28 to 32 is enough. The answer decides whether decideYarare takes the card
// or the normal bonuses and whether an opponent gets through armor.
bool usesCard(const PlayerCharacter* fighter) {
    for (uint32_t id = kBitCardFirst; id <= kBitCardLast; ++id) {
        if (bit(fighter, id)) return true;
    }
    return bit(fighter, kBitCardExtra);
}

bool isAirborne(const PlayerCharacter& fighter) {
    return bit(&fighter, kBitAirborne) || bit(&fighter, kBitAirborneHit);
}

// Replaces NaN and both infinities, so that one bad factor can't spread into the running damage
// totals or the angles.
float finiteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

const GameParameterRecord& gameRules() {
    return GameParameterSource::currentRules();
}

// The entry of a table at an index kept within it; the fallback for an empty table.
template <class T>
float tableEntry(const std::vector<T>& table, int64_t index, float fallback) {
    if (table.empty()) return fallback;
    // An index past the end reads the last entry and a negative one the first: with three entries,
    // index 7 gives entry 2 and index -1 gives entry 0. A long combo therefore stays at the last
    // adjustment.
    const int64_t last = static_cast<int64_t>(table.size()) - 1;
    return static_cast<float>(table[static_cast<size_t>(std::clamp<int64_t>(index, 0, last))]);
}

const std::vector<float>& cardTable(const GameParameterRecord& rules, uint8_t tableByte) {
    // Values 0 and 1 share the first table, and 4 and above share the fourth, so every byte value
    // selects a table.
    if (tableByte < 2) return rules.damage_adjust_card_1;
    if (tableByte == 2) return rules.damage_adjust_card_2;
    if (tableByte == 3) return rules.damage_adjust_card_3;
    return rules.damage_adjust_card_4;
}

// The facing turned by half a turn while the motion faces away from it.
float effectiveFacing(const PlayerCharacter& fighter) {
    const float z = fighter.facing;
    // The difference is wrapped before the comparison, so a facing of 0.45 and a motion yaw of
    // -0.45 count as 0.1 apart, not 0.9. The result itself isn't wrapped and can reach beyond half
    // a turn; callers wrap it where they need to.
    return std::fabs(Yarare::wrap(fighter.motionYaw - z)) > 0.25f ? z + 0.5f : z;
}

float barrierGain(const SkillInfo::StatPair& pair, float damage) {
    // A negative percentage counts as 0, and a negative flat part can't push the gain below 0. For
    // example, flat 10 and 5 percent of 200 damage give 20.
    return std::max(pair.flat + damage * std::max(pair.percent, 0.0f) / 100.0f, 0.0f);
}

// Barrier gained, in whole points, kept within the room the fighter's hit points leave.
void addBarrier(PlayerCharacter& fighter, float gain) {
    // With maxHp 1000, hp 990 and a gain of 25.7, the gain is floored to 25 and then cut to the
    // room of 10. At full hit points the room is 0 and nothing is added.
    const float room = std::max(finiteOr(fighter.maxHp - fighter.hp, 0.0f), 0.0f);
    const float whole = std::clamp(std::floor(finiteOr(gain, 0.0f)), 0.0f, room);
    fighter.barrier += whole;
}

BattleCore::Vector flat(BattleCore::Vector v) {
    v.w = 0.0f;
    return v;
}

int32_t reactionClassOf(int32_t guardReaction) {
    switch (guardReaction) {
        case 1:
            return kClassGuardStun;
        case 2:
            return kClassHitStun;
        case 7:
            return kClassGuardByKey;
        default:
            return 0;
    }
}

// The entry of the per-situation value table: situation 5 shares situation 2's.
int situationValueIndex(int32_t situation) {
    return situation == 5 ? HitSituation::kDown : situation;
}

// The knock-back direction class of a situation.
int pushClassOf(int32_t situation) {
    return situation == 5 ? 2 : situation;
}

// The side of the attacker, which every event of a hit carries.
int32_t attackingSide(const PlayerCharacter& fighter) {
    // Events are filed under the side that attacks, so the index is the opposite of the index of
    // the fighter who was hit.
    return fighter.playerIndex == 0 ? 1 : 0;
}

}  // namespace

namespace Yarare {

// Brings an angle in turns into the range from -0.5 up to, but not including, 0.5: 0.75 becomes
// -0.25, and 0.5 becomes -0.5. A non-finite angle gives 0.
float wrap(float turns) {
    if (!std::isfinite(turns)) return 0.0f;
    // trunc leaves a rest between -1 and 1 with the sign of the input, so a single correction by
    // one turn is enough.
    float rest = turns - std::trunc(turns);
    if (rest < -0.5f) rest += 1.0f;
    if (rest >= 0.5f) rest -= 1.0f;
    return rest;
}

bool attributeBeats(uint8_t attacking, uint8_t defending) {
    // Index: attacking attribute; value: the attribute it beats (0 none).
    static constexpr uint8_t kBeats[7] = {0, 3, 4, 2, 1, 0, 0};
    // The range check on the attacking attribute must come before the table is read. Attributes 1
    // to 4 form a ring, 1 over 3, 3 over 2, 2 over 4 and 4 over 1, while 5 and 6 beat nothing.
    if (attacking == 0 || defending == 0 || attacking >= std::size(kBeats)) return false;
    return kBeats[attacking] == defending;
}

float wholeDamage(float damage, bool guarded) {
    float d = finiteOr(damage, 0.0f);
    // A positive hit costs at least one point, even when guarded: 0.4 becomes 1 either way. Above
    // that, guarding rounds down and a clean hit rounds up, so 12.3 becomes 12 or 13.
    if (d > 0.0f && d < 1.0f) d = 1.0f;
    d = guarded ? std::floor(d) : std::ceil(d);
    return std::clamp(d, kLowestInt, kHighestInt);
}

int32_t toInt(float value) {
    // NaN passes through clamp unchanged, and converting it to an integer is undefined, so it is
    // caught first. Infinities are clamped to the ends of the range.
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::clamp(value, kLowestInt, kHighestInt));
}

}  // namespace Yarare

// Clears just the fields that describe a single hit. The combo counts, totalDamage, the gains and
// hitBuffs stay, because decideYarare calls this before every entry and lets those run on.
void YarareRecord::clearEntry() {
    attack.reset();
    hasReactionShift = false;
    reactionMotion.clear();
    reactionClass.reset();
    knockback.reset();
    reactionFacing = 0.0f;
    presentation.kind = YararePresentation::Kind::kNone;
    stunFrames = 0.0f;
    damage = 0;
    guarded = 0;
    reacted = 0;
    armored = 0;
    knockOut = 0;
}

void YarareRecord::reserveStorage() {
    // Room set aside beforehand lets the names and buff lists be rewritten for each hit without a
    // new allocation as long as they fit. A longer name still works but allocates.
    constexpr size_t kNameLength = 64;
    constexpr size_t kBuffs = 8;
    reactionMotion.reserve(kNameLength);
    presentation.playedEvent.reserve(kNameLength);
    presentation.secondEvent.reserve(kNameLength);
    hitBuffs.reserve(kBuffs);
}

void YarareHistory::reserveStorage() {
    for (YarareRecord& slot : slots_) slot.reserveStorage();
    evicted_.reserveStorage();
}

// Puts the record in slot 0 as the newest and moves the previous newest to slot 1. A full history
// gives up the record in slot 1 and returns it, otherwise the result is null. The returned pointer
// refers to evicted_, whose content the next eviction replaces.
const YarareRecord* YarareHistory::push(const YarareRecord& record) {
    const YarareRecord* evicted = nullptr;
    if (count_ == kCapacity) {
        // Swapping instead of copying passes the strings' reserved storage around between the
        // slots, so the assignment to slot 0 below finds storage to reuse.
        std::swap(evicted_, slots_[1]);
        evicted = &evicted_;
        --count_;
    }
    if (count_ == 1) std::swap(slots_[1], slots_[0]);
    slots_[0] = record;
    ++count_;
    return evicted;
}

// Sends the sounds, effects and damage events of one hit. A record whose kind is kNone, as for a
// hit under the no-damage status or the first hit of a held throw, sends nothing.
void YararePresentation::run() const {
    const int32_t side = playerIndex;
    EventSequencePlayer* sequences = EventSequencePlayer::getInstance();
    const float* at = &position.x;
    const auto play = [&](const std::string& name) {
        // An empty name means the attack has no such event and is skipped, as is everything played
        // here while there is no sequence player.
        if (sequences && !name.empty()) sequences->playAt(name.c_str(), side, at);
    };
    const auto queueVector = [side](const char* name, const BattleCore::Vector& v) {
        EventQueue::post(name, side, std::make_unique<EventManager::Holder<BattleCore::Vector>>(v));
    };
    const auto queueDamage = [&]() {
        EventQueue::post(kDamageEvent, side, std::make_unique<EventManager::Holder<DamageData>>(damage));
    };
    switch (kind) {
        case Kind::kNone:
            return;
        case Kind::kGuard:
            play(playedEvent);
            queueVector(kGuardSoundEvent, position);
            queueDamage();
            return;
        case Kind::kHit: {
            play(playedEvent);
            play(secondEvent);
            const int32_t sound = BattleVoiceDirector::getHitSoundId(side);
            if (sound != -1)
                EventQueue::post(kCharacterSoundEvent, side,
                                 std::make_unique<EventManager::Holder<int32_t>>(sound));
            queueDamage();
            // Attributes count from 1 while the event array starts at 0. Attribute 0 and values
            // above 6 post no attribute event.
            if (attribute >= 1 && attribute <= std::size(kAttributeEvents))
                queueVector(kAttributeEvents[attribute - 1], position);
            return;
        }
        case Kind::kShapeless:
            queueDamage();
            queueVector(kShapelessHitEvent, basePosition);
            return;
    }
}

// Prepares the list for decideYarare: entries that can't touch the fighter in the present state
// are removed, and the rest get their situation and armor marks. The fighter's own state is read
// once before the loop, so all entries are judged against the same state.
void PlayerCharacter::classifyReceivedHits() {
    std::vector<ReceivedHit>& hits = hitGroups.receivedHits();
    if (hits.empty()) return;
    const PlayerStatus* own = getStatus();
    // Without a status neither posture nor guard can be judged, so no hit is let through.
    if (!own) {
        hits.clear();
        return;
    }
    const int32_t guard[3] = {own->getInt(kGuardStates[0]), own->getInt(kGuardStates[1]),
                              own->getInt(kGuardStates[2])};
    const int32_t rc = own->getInt(kReactionClass);
    const bool airborne = isAirborne(*this);
    const bool down = own->checkStatus(kBitDown);
    const uint32_t keys = inputEnabled && input ? input->getKeyLevel() : 0u;
    const bool keyHigh = (keys & kKeyGuardHigh) != 0;
    const bool keyLow = (keys & kKeyGuardLow) != 0;
    // An opponent who uses a card or has the surge status gets through armor, whatever the attack
    // record says about breaking it.
    const bool opponentBreaksArmor = usesCard(opponent) || bit(opponent, kBitSurge);
    const bool ownArmorRate = bit(this, kBitSurge) && !usesCard(this);

    std::erase_if(hits, [&](ReceivedHit& entry) {
        const PlayerAttackObject* attack = entry.attack.get();
        const PlayerAttackData* record = attack ? attack->getAttackData() : nullptr;
        if (!record || !attack->isAlive()) return true;
        int32_t s = ReceivedHit::kNoSituation;
        // Standing applies when the fighter is neither airborne nor down. If both are set, the
        // down test runs last and wins when the attack reaches downed fighters; otherwise the
        // airborne result stays.
        if (!airborne && !down) {
            if (record->hitsStanding) s = HitSituation::kStanding;
        } else {
            if (airborne && record->hitsAirborne) s = HitSituation::kAirborne;
            if (down && record->hitsDown) s = HitSituation::kDown;
        }
        if (s == ReceivedHit::kNoSituation) return true;

        int32_t m = -1;
        int level = -1;
        for (int i = 0; i < 3; ++i) {
            // The loop has no early exit, so the highest level that the attack touches and whose
            // state counts decides. With guardLevels 5 and normal states at levels 0 and 2, level
            // 2 is used, and a guard by key then needs the low key.
            const int32_t g = guard[i];
            const bool counts =
                g == kGuardNormal || g == kGuardGuarding || g == kGuardImmune || g == kGuardArmor;
            if ((record->guardLevels & (1 << i)) && counts) {
                m = g;
                level = i;
            }
        }
        int32_t situation = s;
        switch (m) {
            case kGuardNormal: {
                // In the normal state a hit is guarded in one of three ways: the fighter is still
                // in guard stun on the ground, holds the key matching the level on the ground, or
                // has auto guard. Auto guard also works in the air, but needs player control and
                // an attack that is guardable and not in the no-count damage mode.
                const bool stunGuard = rc == kClassGuardStun && !airborne;
                const bool keyGuard = rc == kClassGuardByKey && !airborne &&
                                      ((level <= 1 && keyHigh) || (level == 2 && keyLow));
                const bool autoGuard = playerControlled && own->checkStatus(kBitAutoGuard) &&
                                       record->unguardable == 0 && record->damageMode != kDamageModeNoCount;
                if (stunGuard || keyGuard || autoGuard) situation = HitSituation::kGuarded;
                break;
            }
            case kGuardGuarding:
                // A fighter in the guarding state who is out of hit points or in hit stun, or who
                // meets an unguardable attack, isn't removed from the hit: the entry keeps its
                // posture situation and lands in full.
                if (hp > 0.0f && rc != kClassHitStun && record->unguardable == 0)
                    situation = HitSituation::kGuarded;
                break;
            case kGuardArmor:
                // Armor never changes the situation; it just sets marks. armorNoFlinch keeps the
                // full damage but holds back the reaction. armorRate, given for the fighter's own
                // surge without a card, also holds back the reaction and scales the damage by
                // armor_damage_rate.
                if (record->armorBreak == 0) entry.armorNoFlinch = 1;
                if (opponentBreaksArmor) {
                    entry.armorNoFlinch = 0;
                } else if (ownArmorRate) {
                    entry.armorRate = 1;
                }
                break;
            default:  // none of the levels counts, or the fighter is immune there
                return true;
        }
        entry.situation = situation;
        return false;
    });
}

YarareDirection PlayerCharacter::selectReactionDirection(const PlayerAttackObject& attack,
                                                         uint8_t directionRule,
                                                         const PlayerYarareRecord& reaction,
                                                         float* hitYaw) const {
    // Two angles are worked out: t is where the hit comes from, relative to the effective facing,
    // and picks the reaction's sector; yaw is the absolute way the hit pushes. An unknown rule
    // keeps these defaults, a hit from straight ahead that pushes backwards.
    const float h = effectiveFacing(*this);
    float t = 0.0f;
    float yaw = Yarare::wrap(h + 0.5f);
    const auto fromVector = [&](BattleCore::Vector v) {
        // Tiny components count as 0, so that rounding noise can't pick the sign of an angle near
        // half a turn. The vector points towards the source of the hit, which is why yaw uses its
        // negative. For facing 0 and a vector of (0, 0, 1), t is 0 and yaw is half a turn.
        if (std::fabs(v.x) < 0.000001f) v.x = 0.0f;
        if (std::fabs(v.z) < 0.000001f) v.z = 0.0f;
        t = Yarare::wrap(std::atan2(v.x, v.z) / kTurn - h);
        yaw = std::atan2(-v.x, -v.z) / kTurn;
    };
    const auto fromMatrix = [&]() {
        if (const Matrix* m = attack.getCollisionMatrix(0)) {
            return BattleCore::Vector{-m->m[0][0], -m->m[0][1], -m->m[0][2], 0.0f};
        }
        // Without a collision matrix, the direction from the fighter to the tracked look point
        // stands in for the source of the hit.
        const Vector& look = turnTracker.lookPoint;
        return BattleCore::Vector{look.x - position.x, look.y - position.y, look.z - position.z, 0.0f};
    };
    switch (directionRule) {
        case 0: {
            const Vector v = attack.getVelocity();
            // An attack that doesn't move has no direction of travel, so its collision matrix is
            // used instead. A moving one comes from the opposite of its velocity.
            if (v.x == 0.0f && v.y == 0.0f && v.z == 0.0f) {
                fromVector(fromMatrix());
            } else {
                fromVector({-v.x, -v.y, -v.z, 0.0f});
            }
            break;
        }
        case 1:
            fromVector(fromMatrix());
            break;
        case 2: {
            const float y = turnTracker.opponentYaw;
            t = Yarare::wrap(y + 0.5f - h);
            yaw = Yarare::wrap(y);
            break;
        }
        case 3:
            t = Yarare::wrap(facing - h);
            yaw = Yarare::wrap(facing + 0.5f);
            break;
        default:
            break;
    }
    if (hitYaw) *hitYaw = finiteOr(yaw, 0.0f);
    return reaction.selectDirection(finiteOr(t, 0.0f));
}

// Works out the outcome of the classified hits without touching hit points, motion or position;
// applyYarare does that from the records. The attack's onHit, lastCardHit, reactionAttack, the
// grab link and the opponent's resetComboHits do change here, so this must run once per set of
// hits.
void PlayerCharacter::decideYarare() {
    // The previous results are cleared before the early return below. With no hits, the history
    // stays empty and applyYarare returns false.
    currentAttack.reset();
    hitHistory.clear();
    pendingDamage = 0.0f;
    intList.clear();
    measureRecovery = 0;

    // An attack that holds the fighter through the grab link is entered as a hit as long as it
    // belongs to the other side and the hold or its percentage damage is still open.
    if (const std::shared_ptr<PlayerAttackObject> holding = grabLink.holdingAttack.lock()) {
        const AttackOwner* owner = holding->getCharacter();
        if (owner && owner->getAttackOwnerIndex() != playerIndex &&
            (grabLink.held || grabLink.percentPending))
            addReceivedHit(holding);
    }
    std::vector<ReceivedHit>& hits = hitGroups.receivedHits();
    if (hits.empty()) return;

    const GameParameterRecord& rules = gameRules();
    const PlayerYarareDataFileHandle* reactions = hitReactionData.get();
    // Reaction data that isn't fully loaded is treated as absent, and every hit that isn't
    // shapeless is then skipped.
    if (reactions && reactions->getState() != vesk::ResourceData::kLoaded) reactions = nullptr;
    const bool noDamage = bit(this, kBitNoDamage);
    const bool airborne = isAirborne(*this);

    YarareRecord& w = yarareWork;
    w.clearEntry();
    // The work record starts from the fighter's present counts, so a combo continues across
    // passes, while damage, buffs and gains start at 0 for this pass.
    w.comboCount = comboCount;
    w.airComboCount = airComboCount;
    w.comboHits = comboHits;
    w.skillHits = skillHits;
    w.totalDamage = 0.0f;
    w.hitBuffs.clear();
    w.attackerBarrier = 0.0f;
    w.attackerCardPoints = 0.0f;
    w.ownBarrier = 0.0f;
    w.noDamage = 0;
    bool forceReaction = false;
    const PlayerAttackData* first = hits.front().attack ? hits.front().attack->getAttackData() : nullptr;
    // The first entry's comboRule says how many further hits may follow the first recorded one.
    int64_t budget = first ? first->comboRule : 0;

    for (size_t i = 0; i < hits.size(); ++i) {
        // A copy, so that the attack stays alive and the reference a stays valid whatever happens
        // to the list during the loop body.
        const ReceivedHit entry = hits[i];
        const std::shared_ptr<PlayerAttackObject>& a = entry.attack;
        const PlayerAttackData* r = a ? a->getAttackData() : nullptr;
        if (!r) continue;
        // c can be null. Then no card table, attack bonus or modifier pair applies, and the
        // record's damage is changed just by the fighter's own armor, reductions and the air-combo
        // table.
        PlayerCharacter* c = fighterOf(*a);
        const int32_t situation = entry.situation;
        const bool guarded = situation == HitSituation::kGuarded;

        // A knock-out that armor would swallow processes the entry again with a reaction.
        bool again = true;
        bool recorded = false;
        while (again) {
            again = false;
            // Taken before any change, so that a hit refused by the air-combo limit or repeated
            // for a knock-out leaves no trace. The grab link isn't part of the snapshot: it
            // changes just on shapeless hits, and both rollbacks happen on hits that aren't
            // shapeless.
            yarareRollback = w;
            const int32_t lastCardHitBefore = lastCardHit;
            const std::shared_ptr<PlayerAttackObject> reactionBefore = reactionAttack;
            const uint8_t opponentResetBefore = opponent ? opponent->resetComboHits : 0;
            const auto rollback = [&]() {
                w = yarareRollback;
                lastCardHit = lastCardHitBefore;
                reactionAttack = reactionBefore;
                if (opponent) opponent->resetComboHits = opponentResetBefore;
            };
            w.clearEntry();

            const bool shapeless = a->getFlag(kShapelessFlag);
            const bool armor = entry.armorNoFlinch || entry.armorRate;
            // Shapeless hits, armor and the no-damage status hold back the reaction. forceReaction
            // overrides them, and once set it also holds for the later entries of this pass.
            const bool reacts = forceReaction || !(shapeless || armor || noDamage);
            if (!shapeless) {
                const bool inTable = situation >= 0 && situation < PlayerAttackData::kSituationCount;
                const char* name = inTable ? r->reactionName[static_cast<size_t>(situation)] : nullptr;
                const PlayerYarareRecord* reaction = name && reactions ? reactions->find(name) : nullptr;
                // Without a matching reaction the entry is dropped: it leaves no record, doesn't
                // call onHit and uses none of the budget.
                if (!reaction) break;
                float hitYaw = 0.0f;
                const YarareDirection direction =
                    selectReactionDirection(*a, r->directionRule, *reaction, &hitYaw);
                if (reacts) {
                    w.hasReactionShift = true;
                    if (const char* motion = reaction->motion(direction.index)) w.reactionMotion = motion;
                    reactionAttack = a;
                    if (situation >= 0 && situation <= HitSituation::kLastReacting) {
                        w.stunFrames = r->situationValue[static_cast<size_t>(situationValueIndex(situation))];
                    }
                    const int32_t guardReaction = guarded ? r->guardReactionStanding : r->guardReaction;
                    // An airborne fighter gets class 0 whatever the attack asks for, so guard stun
                    // and hit stun are entered on the ground only.
                    w.reactionClass = airborne ? 0 : reactionClassOf(guardReaction);
                    if (opponent) opponent->resetComboHits = 1;
                    if (situation >= 0 && situation <= HitSituation::kLastReacting) {
                        const float z = effectiveFacing(*this);
                        // A hit from behind turns the reaction's facing by half a turn.
                        w.reactionFacing = std::fabs(direction.sectorAngle) > 0.25f ? z + 0.5f : z;
                        const PlayerAttackData::PushDirection& push =
                            r->pushDirection[static_cast<size_t>(pushClassOf(situation))];
                        // The push is snapped to the line the fighter faces along: k is the facing
                        // or its opposite, whichever lies within a quarter turn of hitYaw. For z 0
                        // and a hitYaw of -0.5, k is -0.5, straight backwards. A push offset
                        // beyond a quarter turn reverses this again.
                        const float k =
                            std::fabs(Yarare::wrap(hitYaw - z)) > 0.25f ? Yarare::wrap(z + 0.5f) : z;
                        const float hOffset = std::fabs(push.yawOffset / kTurn) > 0.25f ? 0.5f : 0.0f;
                        w.knockback = YarareKnockback{push.unused, push.launchSpeed, push.elevation,
                                                      (hOffset + k) * kTurn};
                    }
                }
                w.reacted = reacts ? 1 : 0;
                w.guarded = guarded ? 1 : 0;
                w.armored = armor ? 1 : 0;
            }
            w.attack = a;

            const bool card = usesCard(c);
            float d = guarded ? r->guardDamage : r->damage;
            if (!guarded && entry.armorRate) d *= rules.armor_damage_rate;
            const bool held = shapeless && !guarded && grabLink.held;

            if (card && c) {
                // The skill's flag counts from 1, so flag 1 reads the first entry, and the clamp
                // gives flag 0 the same one. An empty table multiplies by 1.
                d *= tableEntry(cardTable(rules, c->currentSkill.hostByteB),
                                int64_t{c->currentSkill.flag} - 1, 1.0f);
            }
            if (c && c->secondEffectValues) {
                const auto& bonus = *c->secondEffectValues;
                const auto& base = bonus[card ? kBonusCard : kBonusNormal];
                float flatBonus = base.flat;
                float percent = base.percent;
                if (bit(c, kBitSurge)) {
                    flatBonus += bonus[kBonusSurge].flat;
                    percent += bonus[kBonusSurge].percent;
                }
                if (c->specialReady && c->specialEnabled && opponent)
                    percent += static_cast<float>(opponent->specialDamageBonus);
                // The percentage applies to the damage before the flat part is added: 100 damage
                // with flat 20 and 10 percent gives 130, not 132.
                d = d + flatBonus + d * percent / 100.0f;
            }

            // Counting.
            const bool counts = r->damage > 0.0f || r->damageMode != kDamageModeNoCount;
            bool airHit = false;
            if (counts && !shapeless && !guarded) {
                ++w.comboCount;
                ++w.comboHits;
                if (airborne) {
                    ++w.airComboCount;
                    airHit = true;
                }
                // cardUseCount identifies one use of a card, so a card that hits several times
                // adds a single skill hit. Under the card-select status an unguarded hit marks the
                // use without adding one, and a guarded hit adds it instead.
                if (card && c && lastCardHit != c->cardUseCount) {
                    if (!bit(c, kBitCardSelect)) ++w.skillHits;
                    lastCardHit = c->cardUseCount;
                }
            } else if (counts && !shapeless && guarded && card && c && bit(c, kBitCardSelect)) {
                if (lastCardHit != c->cardUseCount) {
                    ++w.skillHits;
                    lastCardHit = c->cardUseCount;
                }
            } else if (counts && shapeless && !grabLink.held) {
                ++w.comboHits;
            }

            // The air-combo limit.
            if (airHit && w.airComboCount > rules.air_combo_limit && !bit(c, kBitSurge)) {
                rollback();
                break;
            }
            float p =
                airHit ? tableEntry(rules.damage_adjust_aircombo, int64_t{w.airComboCount} - 1, 0.0f) : 0.0f;
            // Buffs: the attacker's attack bonus, the fighter's damage reduction.
            if (c) p += finiteOr(c->buffs.attackBonusPercent(), 0.0f);
            p -= finiteOr(buffs.damageReductionPercent(), 0.0f);

            // Modifier pairs.
            float f = 0.0f;
            // Flat parts gather in f and percentages in p, and both are applied in one step after
            // all pairs. Percentages therefore add up instead of compounding: 200 damage with f 10
            // and p -20 gives 170.
            const SkillInfo::RecordStats* stats = c ? c->recordStats : nullptr;
            const auto addPair = [&](int index) {
                f += (*stats)[static_cast<size_t>(index)].flat;
                p += (*stats)[static_cast<size_t>(index)].percent;
            };
            if (stats) {
                if (!card) {
                    addPair(a->getFlag(kAlternativeFlag) ? Pair::kNormalAlternative : Pair::kNormal);
                    addPair(Pair::kNormalCommon);
                } else {
                    const uint8_t category = skillOf(*a).category;
                    if (category < std::size(Pair::kCategory)) addPair(Pair::kCategory[category]);
                    addPair(Pair::kCardCommon);
                }
                // Tests the count that already includes this hit, so the fifth hit of a combo is
                // the first to get the long-combo pair.
                if (w.comboHits >= kLongCombo) addPair(Pair::kLongCombo);
                if (battleType == 1) {
                    addPair(Pair::kMode1);
                    if (guarded) addPair(Pair::kMode1Guard);
                }
                if (battleType == 0) addPair(Pair::kMode0);
            }
            d = std::max(finiteOr(d + f + d * p / 100.0f, 0.0f), 0.0f);
            if (noDamage) d = 0.0f;

            bool bonus = false;
            // The attribute bonus works on the result of the pairs and so compounds with them: 170
            // damage with 5 and 10 percent becomes 195.5, rounded up to 196 below. Guarded hits
            // don't get it.
            if (!guarded && stats && Yarare::attributeBeats(a->getAttribute(), attribute)) {
                const auto& common = (*stats)[Pair::kAttributeCommon];
                const auto& own = (*stats)[card ? Pair::kAttributeCard : Pair::kAttributeNormal];
                d = std::max(
                    finiteOr(d + common.flat + own.flat + d * (common.percent + own.percent) / 100.0f, 0.0f),
                    0.0f);
                bonus = true;
            }
            float m = Yarare::wholeDamage(d, guarded);

            bool addsDamage = true;
            // A hit that arrives while the throw is held stores its damage and ends the hold. It
            // goes into the totals now only if the percentage share is pending; otherwise the
            // record's damage stays 0.
            if (held) {
                grabLink.throwDamage = m;
                grabLink.held = 0;
                addsDamage = grabLink.percentPending != 0;
            }
            if (addsDamage) {
                bool lethal = true;
                // What is left after the earlier hits of this pass, since hp and barrier
                // themselves aren't reduced until later.
                const float remaining = hp + barrier - w.totalDamage;
                if (shapeless && grabLink.percentPending) {
                    const ThrowLink::DamageShare share = grabLink.takeDamage(remaining);
                    m = Yarare::wholeDamage(share.points, false);
                    lethal = share.mayKnockOut;
                }
                if (m >= remaining) {
                    // Guarded hits, attacks that can't knock out, throw shares marked non-lethal
                    // and fighters who refill leave at least one point. With 25 remaining, a hit
                    // of 40 is cut to 24; with 1 or less remaining it is cut to 0.
                    if (guarded || !lethal || r->canKnockOut == 0 || refillHp) {
                        m = std::max(std::floor(finiteOr(remaining - 1.0f, 0.0f)), 0.0f);
                    } else if (remaining > 0.0f) {
                        if (shapeless || reacts) {
                            w.knockOut = 1;
                        } else {
                            // A deadly hit must show a reaction, so an armored one is undone and
                            // run again with forceReaction. The second pass reacts and takes the
                            // branch above, so there is no third. onHit and the history push come
                            // later in the loop, which keeps them to one call per hit.
                            rollback();
                            forceReaction = true;
                            again = true;
                            continue;
                        }
                    }
                }
                // The gains use the damage after the knock-out cut. They are summed as fractions
                // here, and applyYarare turns them into whole points once, so small gains from
                // several hits aren't lost.
                if (stats) {
                    if (w.comboHits >= kLongCombo) {
                        const auto& points = (*stats)[Pair::kLongComboCardPoints];
                        // The percentage part of the card points is for normal attacks; the flat
                        // part is given for card attacks as well.
                        w.attackerCardPoints +=
                            (card ? 0.0f : std::max(m * std::max(points.percent, 0.0f) / 100.0f, 0.0f)) +
                            std::max(points.flat, 0.0f);
                        w.attackerBarrier += barrierGain((*stats)[Pair::kLongComboBarrier], m);
                    }
                    if (!card) w.attackerBarrier += barrierGain((*stats)[Pair::kNormalBarrier], m);
                    if (battleType == 1) {
                        w.attackerBarrier += barrierGain((*stats)[Pair::kMode1Barrier], m);
                        if (recordStats)
                            w.ownBarrier += barrierGain((*recordStats)[Pair::kMode1DefenceBarrier], m);
                    }
                }
                w.totalDamage += m;
                w.damage = Yarare::toInt(m);
            }

            a->onHit();

            if (noDamage) {
                w.noDamage = 1;
            } else {
                YararePresentation& show = w.presentation;
                show.playerIndex = attackingSide(*this);
                show.position = flat(a->getPosition());
                show.damage = DamageData{};
                show.damage.damage = w.damage;
                show.damage.attributeBonus = bonus ? 1 : 0;
                show.damage.guarded = guarded ? 1 : 0;
                show.damage.position[0] = show.position.x;
                show.damage.position[1] = show.position.y;
                show.damage.position[2] = show.position.z;
                show.attribute = a->getAttribute();
                if (shapeless) {
                    // The hit that ends a hold shows nothing, even when it deals the percentage
                    // share.
                    if (!held) {
                        show.kind = YararePresentation::Kind::kShapeless;
                        show.basePosition = flat(basePosition);
                    }
                } else if (guarded) {
                    show.kind = YararePresentation::Kind::kGuard;
                    show.playedEvent = r->guardEvent();
                } else {
                    show.kind = YararePresentation::Kind::kHit;
                    show.playedEvent = r->hitEvent();
                    const char* second = airborne ? r->airHitEventName : r->groundHitEventName;
                    show.secondEvent = second ? second : "";
                }
            }
            // Buffs of guarded cards are dropped. The list runs on through the pass, so the newest
            // record carries the buffs of all its hits.
            if (!guarded && card && skillOf(*a).buffId != 0) w.hitBuffs.push_back(skillOf(*a).buffId);

            // applyYarare sees just the records still in the history, so the guard and armor flags
            // of an evicted hit and its damage entry must be passed on here.
            if (const YarareRecord* evicted = hitHistory.push(w)) {
                if (const std::shared_ptr<PlayerAttackObject> old = evicted->attack.lock()) {
                    old->setFlag1(evicted->guarded != 0);
                    old->setFlag5(evicted->armored != 0);
                }
                intList.push_back(evicted->damage);
            }
            recorded = true;
        }
        if (!recorded) continue;
        // With a first comboRule of 2 and non-zero rules throughout, the budget goes 1, 0, -1, so
        // three hits are recorded and the rest are removed. A recorded hit whose own rule is 0
        // ends the pass at once. Skipped entries don't reach this line.
        budget = r->comboRule != 0 ? budget - 1 : -1;
        if (budget < 0) {
            hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(i) + 1, hits.end());
            break;
        }
    }
}

bool PlayerCharacter::hasReactingHit() const {
    // Looks at the newest record alone; an older hit that reacted doesn't make this true.
    const YarareRecord* newest = hitHistory.at(0);
    return newest && newest->reacted;
}

// Puts the record at the given index into effect, with 0 as the newest. Because the records carry
// running sums, index 0 covers the whole pass, while a higher index leaves out the newer hits.
// Returns false when there is no such record.
bool PlayerCharacter::applyYarare(int32_t index) {
    PlayerStatus* own = getStatus();
    // Runs before the index check, so a call without a hit also ends the reaction class once the
    // stun has run out. It must stay ahead of the code that sets the class of a new hit. The
    // negated test also treats NaN as no stun.
    if (own && !(own->getFloat(kStunFrames) > 0.0f)) own->setInt(kReactionClass, 0);
    if (index < 0 || static_cast<size_t>(index) >= hitHistory.size()) return false;
    const YarareRecord& y = *hitHistory.at(static_cast<size_t>(index));

    if (y.hasReactionShift) {
        if (!y.reactionMotion.empty() && motHead) {
            if (const auto root = motHead->findState(kRootStateId)) {
                // The immediate mark is set only when the shift request was accepted.
                if (root->shiftRequest.set(y.reactionMotion, true, false, 0.0f, 0.0f, -1.0f))
                    root->shiftRequest.immediate = 1;
            }
        }
        if (own) {
            own->setFloat(kStunFrames, y.stunFrames);
            if (y.reactionClass) own->setInt(kReactionClass, *y.reactionClass);
        }
        measureRecovery = 1;
    }
    if (y.knockback && (!y.armored || y.reacted)) {
        const Vector turned = rotation;
        // Just the yaw changes; the other rotation components are kept. The record's yaw and
        // elevation are divided by kTurn to turn radians into turns for the launch.
        setRotation({turned.x, y.reactionFacing, turned.z, turned.w});
        float elevation = y.knockback->elevation / kTurn;
        launchAtAngle(y.knockback->yaw / kTurn, elevation, y.knockback->distance);
        physics.grounded = elevation <= 0.0f ? 1 : 0;
        gravityOwner = kNoStateKey;
    }
    // Hit points aren't reduced in this method; the sum for the whole pass is left in
    // pendingDamage.
    pendingDamage = y.totalDamage;
    damageVoiceValue = static_cast<float>(y.presentation.reportedDamage());
    comboCount = y.comboCount;
    airComboCount = y.airComboCount;
    comboHits = y.comboHits;
    skillHits = y.skillHits;
    damaged = y.guarded ? 0 : 1;

    if (const std::shared_ptr<PlayerAttackObject> hit = y.attack.lock()) {
        // decideYarare has reset currentAttack, so it stays empty if the attack no longer exists
        // by now. The record's other effects still apply.
        currentAttack = hit;
        hit->setFlag1(y.guarded != 0);
        hit->setFlag5(y.armored != 0);
        hit->setFlag13(y.knockOut != 0);
        hit->setFlag4(y.reacted != 0);
    }
    // Older records hand on their flags and damage but not their motion, knock-back or
    // presentation. Their counts and sums are already part of the applied record.
    for (size_t i = static_cast<size_t>(index) + 1; i < hitHistory.size(); ++i) {
        const YarareRecord& older = *hitHistory.at(i);
        if (const std::shared_ptr<PlayerAttackObject> hit = older.attack.lock()) {
            hit->setFlag1(older.guarded != 0);
            hit->setFlag5(older.armored != 0);
            hit->setFlag13(older.knockOut != 0);
        }
        intList.push_back(older.damage);
    }
    // The applied hit's damage goes in last, after the evicted and older ones.
    intList.push_back(y.damage);
    buffRequests[1].insert(buffRequests[1].end(), y.hitBuffs.begin(), y.hitBuffs.end());

    if (opponent) {
        // The fraction is dropped once for the sum: 2.9 points add 2 to each filled slot of the
        // opponent's hand.
        const int32_t points = Yarare::toInt(y.attackerCardPoints);
        for (SkillSlot& slot : opponent->hand) {
            if (slot.isEmpty()) continue;
            // Adding in 64 bits and then clamping makes a charge near the 32-bit limit stop there
            // instead of overflowing.
            slot.charge = static_cast<int32_t>(std::clamp<int64_t>(int64_t{slot.charge} + points,
                                                                   std::numeric_limits<int32_t>::min(),
                                                                   std::numeric_limits<int32_t>::max()));
        }
        addBarrier(*opponent, y.attackerBarrier);
    }
    addBarrier(*this, y.ownBarrier);
    noDamageHit = y.noDamage;
    y.presentation.run();
    return true;
}
