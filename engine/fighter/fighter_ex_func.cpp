// The fighter's extension functions, dispatched by id from the motion script's `ExFunc`.
#include "fighter/fighter_ex_func.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "base/character_input.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/player_attack_object.h"
#include "fighter/motion/ex_func.h"
#include "fighter/player_character.h"
#include "fighter/statistics_reporter.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_player.h"
#include "presentation/voice_controller.h"

namespace {

using Info = CharacterMotHead::ExFuncInfo;
using Vector = BattleCore::Vector;

// Scripts give angles in degrees while the fighter's yaws are in turns, so handlers divide by this
// on the way in and multiply on the way out.
constexpr float kDegreesPerTurn = 360.0f;
constexpr float kTurn = PlayerCharacter::kTurn;
constexpr float kQuarterTurnRadians = 1.5707964f;
constexpr float kZeroAngleRadians = 0.000001f;
// Gravity given in hundredths of degrees-per-frame units by id 0x00AC.
constexpr float kGravityUnit = 0.0055555557f / 100.0f;
constexpr const char* kDummyHitName = "--dummy--";
constexpr const char* kSpecialAttackName = "special_attack";
// Slot number that stands for the special attack.
constexpr int kSpecialSlotNumber = 100;
// Entry keeps ids in 16 bits, so a larger id cannot be in the table.
constexpr uint32_t kMaxExFuncId = 0xFFFF;

// The call's arguments as a handler sees them: the id is hidden, so handler argument i is call
// argument i + 1.
class ExFuncInfoAdapter : public Info {
public:
    // The wrapped info is borrowed, not owned, and must outlive the adapter. dispatchExFunc keeps
    // both only for the length of one handler call.
    explicit ExFuncInfoAdapter(Info* wrapped) : wrapped_(wrapped) {}
    ~ExFuncInfoAdapter() override {}

    // A call with nothing but its id has count 1 and shows the handler 0; the lower bound covers a
    // wrapped count of 0.
    int argumentCount() const override { return std::max(0, wrapped_->argumentCount() - 1); }
    bool getInt(int index, int* out) const override { return wrapped_->getInt(index + 1, out); }
    bool getUInt(int index, unsigned* out) const override { return wrapped_->getUInt(index + 1, out); }
    // A non-finite number would end in the fighter's position and velocity; it reads as missing.
    bool getFloat(int index, float* out) const override {
        float value = 0.0f;
        if (out == nullptr || !wrapped_->getFloat(index + 1, &value) || !std::isfinite(value)) return false;
        *out = value;
        return true;
    }
    bool getString(int index, const char** out) const override { return wrapped_->getString(index + 1, out); }
    bool getBool(int index, bool* out) const override { return wrapped_->getBool(index + 1, out); }

    void pushInt(int value) override { wrapped_->pushInt(value); }
    void pushUInt(unsigned value) override { wrapped_->pushUInt(value); }
    void pushFloat(float value) override { wrapped_->pushFloat(value); }
    void pushString(const char* text) override { wrapped_->pushString(text); }
    void pushBool(bool value) override { wrapped_->pushBool(value); }

    CharacterMotHead::CallContext* getCallContext() const override { return wrapped_->getCallContext(); }
    std::shared_ptr<CharacterMotHead::State> getState() const override { return wrapped_->getState(); }

private:
    Info* wrapped_;
};

// Names the motion state behind a call, for the gravity ownership test. Calls with no state, or
// with a killed one, share the single key kNoStateKey.
int64_t stateKeyOf(const Info& info) {
    const std::shared_ptr<CharacterMotHead::State> state = info.getState();
    if (!state || state->id == CharacterMotHead::kKilledId) return PlayerCharacter::kNoStateKey;
    return static_cast<int64_t>(state->stateKey());
}

// A missing manager and an unknown id both give null, so the handlers need only one test for
// either.
std::shared_ptr<PlayerAttackObject> findAttack(PlayerCharacter& f, unsigned id) {
    return f.attackManager ? f.attackManager->findObject(static_cast<int32_t>(id)) : nullptr;
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Packs two characters into one value that a switch can compare, first character in the high byte:
// 'U','A' is 0x5541. The casts through uint8_t stop a negative char from spreading its sign into
// the other byte.
constexpr uint16_t token(char a, char b) {
    return static_cast<uint16_t>((static_cast<uint8_t>(a) << 8) | static_cast<uint8_t>(b));
}

// Reads the two required floats of the horizontal physics calls.
bool angleAndSpeed(const Info& info, float& angle, float& speed) {
    // On failure one of the outputs may already be written, so callers must drop both when this
    // returns false.
    return info.argumentCount() >= 2 && info.getFloat(0, &angle) && info.getFloat(1, &speed);
}

// ---- Motion physics ----

void setVelocityFacing(PlayerCharacter& f, Info& info) {
    float angle = 0.0f, speed = 0.0f;
    if (!angleAndSpeed(info, angle, speed)) return;
    // The base direction is the facing, turned by half a turn when the motion yaw lies a quarter
    // turn or more away from it. With facing 0.1 and motion yaw 0.5 the gap is 0.4 turns, so the
    // base becomes 0.6, wrapped to -0.4; an angle of 90 degrees then gives -0.15.
    float z = f.facing;
    if (!(std::fabs(FighterExFunc::wrapTurn(f.facing - f.motionYaw)) * kTurn < kQuarterTurnRadians))
        z = FighterExFunc::wrapTurn(f.facing + 0.5f);
    f.setHorizontalVelocity(z + angle / kDegreesPerTurn, speed);
}
void setVelocityY(PlayerCharacter& f, Info& info) {
    float v = 0.0f;
    if (info.getFloat(0, &v)) f.physics.velocity.y = v;
}
void getVelocity(PlayerCharacter& f, Info& info) {
    info.pushFloat(f.physics.velocity.x);
    info.pushFloat(f.physics.velocity.y);
    info.pushFloat(f.physics.velocity.z);
}
void clearVelocityY(PlayerCharacter& f, Info&) {
    f.physics.velocity.y = 0.0f;
}
void addVelocityMotion(PlayerCharacter& f, Info& info) {
    float angle = 0.0f, speed = 0.0f;
    // Relative to the motion yaw and scaled by speedRate, whereas setVelocityFacing works from the
    // facing and passes the speed unscaled.
    if (angleAndSpeed(info, angle, speed))
        f.addHorizontalVelocity(f.motionYaw + angle / kDegreesPerTurn, speed * f.speedRate);
}
void keepMeasuredVelocity(PlayerCharacter& f, Info& info) {
    // Without an argument the factor stays 1 and the fighter's own velocity is copied unchanged
    // into the physics. Only the horizontal part is replaced, so a rise or fall goes on.
    float factor = 1.0f;
    info.getFloat(0, &factor);
    f.physics.velocity.x = factor * f.velocity.x;
    f.physics.velocity.z = factor * f.velocity.z;
    f.physics.velocity.w = 1.0f;
}
void clearVelocityXZ(PlayerCharacter& f, Info&) {
    f.physics.velocity.x = 0.0f;
    f.physics.velocity.z = 0.0f;
    f.physics.velocity.w = 1.0f;
}
void setDisplacementMotion(PlayerCharacter& f, Info& info) {
    float angle = 0.0f, speed = 0.0f;
    if (angleAndSpeed(info, angle, speed))
        f.setPendingDisplacement(f.motionYaw + angle / kDegreesPerTurn, speed * f.speedRate);
}
void setDisplacementY(PlayerCharacter& f, Info& info) {
    float v = 0.0f;
    if (info.getFloat(0, &v)) f.physics.pendingDisplacement.y = v;
}
void addVelocityY(PlayerCharacter& f, Info& info) {
    float v = 0.0f;
    if (info.argumentCount() >= 1 && info.getFloat(0, &v)) f.physics.velocity.y += v;
}
bool readVector(const Info& info, Vector& out) {
    // Reads straight into the caller's vector and may leave it half filled on failure. The w
    // component is not touched, so callers set it to 1 beforehand.
    return info.argumentCount() >= 3 && info.getFloat(0, &out.x) && info.getFloat(1, &out.y) &&
           info.getFloat(2, &out.z);
}
void setVelocity(PlayerCharacter& f, Info& info) {
    Vector v{0.0f, 0.0f, 0.0f, 1.0f};
    // The vector is replaced whole or not at all; a call with a missing component keeps the old
    // velocity.
    if (readVector(info, v)) f.physics.velocity = v;
}
void addDisplacementMotion(PlayerCharacter& f, Info& info) {
    float angle = 0.0f, speed = 0.0f;
    if (angleAndSpeed(info, angle, speed))
        f.addPendingDisplacement(f.motionYaw + angle / kDegreesPerTurn, speed * f.speedRate);
}
void clearDisplacementXZ(PlayerCharacter& f, Info&) {
    f.physics.pendingDisplacement.x = 0.0f;
    f.physics.pendingDisplacement.z = 0.0f;
    f.physics.pendingDisplacement.w = 1.0f;
}
void clearDisplacementY(PlayerCharacter& f, Info&) {
    f.physics.pendingDisplacement.y = 0.0f;
}
void getDisplacement(PlayerCharacter& f, Info& info) {
    info.pushFloat(f.physics.pendingDisplacement.x);
    info.pushFloat(f.physics.pendingDisplacement.y);
    info.pushFloat(f.physics.pendingDisplacement.z);
}
void addDisplacement(PlayerCharacter& f, Info& info) {
    Vector v{0.0f, 0.0f, 0.0f, 1.0f};
    if (!readVector(info, v)) return;
    f.physics.pendingDisplacement.x += v.x;
    f.physics.pendingDisplacement.y += v.y;
    f.physics.pendingDisplacement.z += v.z;
    f.physics.pendingDisplacement.w = 1.0f;
}
// Only the state that set the gravity last may change it unless forced, so that a hit reaction's
// knock-back is not undone by the motion it interrupted.
void setGravity(PlayerCharacter& f, Info& info) {
    float g = 0.0f;
    // A false is pushed only when the number is missing. A call that sets the gravity, or is
    // turned away by the owner test, pushes nothing.
    if (!info.getFloat(0, &g)) {
        info.pushBool(false);
        return;
    }
    // Forcing is the default, so a call without the second argument takes over both the gravity
    // and its ownership.
    bool force = true;
    info.getBool(1, &force);
    const int64_t key = stateKeyOf(info);
    // For example, after state A has set the gravity, an unforced call from state B changes
    // nothing until B is the recorded owner.
    if (!force && key != f.gravityOwner) return;
    // Scripts give gravity as a positive downward amount and the physics keeps it negated: 0.5 is
    // stored as -0.5, and getGravity turns the sign back.
    f.physics.gravity = -g;
    f.gravityOwner = key;
}
void setGravityScaled(PlayerCharacter& f, Info& info) {
    float g = 0.0f;
    if (!info.getFloat(0, &g)) {
        info.pushBool(false);
        return;
    }
    // An argument of 100 stores about -0.0055556. There is no owner test here, so this call always
    // takes the gravity over.
    f.physics.gravity = -(g * kGravityUnit);
    f.gravityOwner = stateKeyOf(info);
}
void getGravity(PlayerCharacter& f, Info& info) {
    info.pushFloat(-f.physics.gravity);
}

// ---- Turn and facing ----

void settleTurn(PlayerCharacter& f, Info& info) {
    float t = 0.0f;
    if (!info.getFloat(0, &t)) return;
    std::array<float, 3>& yaws = f.turnTracker.yaws;
    // Clamping gives exactly 0 or 1 at and beyond the ends, which is what makes the equality tests
    // below sound. A t of 1 or more copies yaws[1] over the others, a t of 0 or less copies
    // yaws[0], and a value between leaves all three alone.
    const float l = std::clamp(1.0f - t, 0.0f, 1.0f);
    if (l == 0.0f) {
        yaws[0] = yaws[1];
        yaws[2] = yaws[1];
    } else if (l == 1.0f) {
        yaws[1] = yaws[0];
        yaws[2] = yaws[0];
    }
}
void getTurnAngle(PlayerCharacter& f, Info& info) {
    // Wrapping gives the shorter way round: facing 0.45 against yaw -0.45 differs by 0.9 turns,
    // wraps to -0.1 and is reported as -36 degrees.
    const float d = FighterExFunc::wrapTurn(f.facing - f.turnTracker.yaws[0]);
    // A difference that is only rounding noise is pushed as exactly 0, so a script can compare the
    // angle with zero.
    info.pushFloat(std::fabs(d * kTurn) < kZeroAngleRadians ? 0.0f : d * kDegreesPerTurn);
}
void getLookDistance(PlayerCharacter& f, Info& info) {
    info.pushFloat(f.turnTracker.distanceToLook);
}

// ---- Attacks ----

void startAttack(PlayerCharacter& f, Info& info) {
    const char* attackName = nullptr;
    if (!info.getString(0, &attackName)) return;
    // The placeholder is what the manager receives when a holding fighter's call names no hit
    // record.
    const char* hitName = kDummyHitName;
    // Without a hit record only a holding fighter starts the shape-less attack.
    if (!info.getString(1, &hitName) && !(f.status && f.status->checkStatus(PlayerStatus::kHolding))) return;
    float offset = 0.0f;
    info.getFloat(2, &offset);
    bool flag18 = false;
    info.getBool(3, &flag18);
    if (!f.attackManager) return;
    const int32_t id =
        f.attackManager->startScriptAttack(info.getState(), attackName, hitName, offset, flag18);
    // Nothing is pushed when no attack starts, so the script gets an id only for an attack that
    // was really started.
    if (id == PlayerAttackObjectManager::kNoAttack) return;
    if (StatisticsReporter* statistics = StatisticsReporter::installed()) {
        // The manager returns just the id, so the object is looked up again for the report, which
        // is left out if the lookup finds nothing.
        if (std::shared_ptr<PlayerAttackObject> attack = f.attackManager->findObject(id))
            statistics->reportAttackStarted(f.playerIndex, attack.get());
    }
    // This id is the key the script passes back to the other attack calls.
    info.pushUInt(static_cast<unsigned>(id));
}
void attackLanded(PlayerCharacter& f, Info& info) {
    unsigned id = 0;
    if (!info.getUInt(0, &id)) {
        info.pushBool(false);
        return;
    }
    const auto attack = findAttack(f, id);
    info.pushBool(attack && attack->hasLanded());
}
void attackExists(PlayerCharacter& f, Info& info) {
    unsigned id = 0;
    info.pushBool(info.getUInt(0, &id) && findAttack(f, id) != nullptr);
}
void attackEnded(PlayerCharacter& f, Info& info) {
    unsigned id = 0;
    if (!info.getUInt(0, &id)) return;
    const auto attack = findAttack(f, id);
    // An id with no attack behind it answers false, the same as an attack still running;
    // attackExists is the call that tells the two apart.
    info.pushBool(attack && attack->hasEnded());
}
void setAttackActive(PlayerCharacter& f, Info& info) {
    unsigned id = 0;
    if (!info.getUInt(0, &id)) return;
    // Leaving out the flag switches the attack on.
    bool on = true;
    info.getBool(1, &on);
    if (const auto attack = findAttack(f, id)) attack->setActive(on);
}
void removeAttack(PlayerCharacter& f, Info& info) {
    unsigned id = 0;
    if (info.getUInt(0, &id) && f.attackManager) f.attackManager->removeObject(static_cast<int32_t>(id));
}
void attackHasFreeTiming(PlayerCharacter& f, Info& info) {
    const PlayerAttackData* record = nullptr;
    unsigned id = 0;
    const char* name = nullptr;
    // The first argument may be a live attack's id or the name of an attack record. A readable
    // number settles the matter: if its attack is gone the answer is false and the name is not
    // tried.
    if (info.getUInt(0, &id)) {
        if (const auto attack = findAttack(f, id)) record = attack->getAttackData();
    } else if (info.getString(0, &name)) {
        if (f.attackManager && f.attackManager->attackData())
            record = f.attackManager->attackData()->findAttack(name);
    } else {
        info.pushBool(false);
        return;
    }
    info.pushBool(record != nullptr && record->freeTiming != 0);
}
void attackResult(PlayerCharacter& f, Info& info) {
    bool landed = false, guarded = false, clean = false, marked = false;
    // Signed on purpose: a negative id stands for no attack and gives four false answers, as does
    // an attack that has not landed.
    int id = -1;
    std::shared_ptr<PlayerAttackObject> attack;
    if (info.getInt(0, &id) && id >= 0) attack = findAttack(f, static_cast<unsigned>(id));
    if (attack && attack->hasLanded()) {
        landed = true;
        // The order of the flag tests decides the outcome. Flag 10 wins and leaves only landed
        // true; otherwise no flag 1 means clean, flag 1 without flag 6 means guarded, and both
        // together mean marked. So at most one of the last three is true.
        if (attack->getFlag10()) {
        } else if (!attack->getFlag1()) {
            clean = true;
        } else if (!attack->getFlag6()) {
            guarded = true;
        } else {
            marked = true;
        }
    }
    // All four results are pushed on every path and in this order, since the script reads them by
    // position.
    info.pushBool(landed);
    info.pushBool(guarded);
    info.pushBool(clean);
    info.pushBool(marked);
}
void holdWithAttack(PlayerCharacter& f, Info& info) {
    unsigned id = 0;
    if (!info.getUInt(0, &id)) return;
    const auto attack = findAttack(f, id);
    // Only an attack with flag 11 is taken into the throw link; for another the link keeps what it
    // held.
    if (attack && attack->getFlag11()) f.grabLink.holdingAttack = attack;
}

// ---- Throw link ----

void setThrow(PlayerCharacter& f, Info& info) {
    int id = 0;
    const char* holder = nullptr;
    const char* victim = nullptr;
    if (!info.getInt(0, &id) || !info.getString(1, &holder) || !info.getString(2, &victim)) return;
    float startFrame = 0.0f, delay = 0.0f;
    info.getFloat(3, &startFrame);
    info.getFloat(4, &delay);
    // A negative id ties the throw to the calling motion state instead of an attack. An id of 0 or
    // more whose attack cannot be found sets nothing, and does not fall back to the state.
    if (id >= 0) {
        if (const auto attack = findAttack(f, static_cast<unsigned>(id)))
            f.grabLink.setWithAttack(attack, holder, victim, startFrame, delay);
    } else {
        f.grabLink.setWithSource(info.getState(), holder, victim, startFrame, delay);
    }
}
void markThrowVictim(PlayerCharacter& f, Info&) {
    f.grabLink.markVictim = 1;
}
void setThrowThirdName(PlayerCharacter& f, Info& info) {
    const char* name = nullptr;
    if (info.getString(0, &name)) f.grabLink.thirdName = name;
}
void addThrowDamage(PlayerCharacter& f, Info& info) {
    // A call without arguments adds the full share and may knock out.
    float percent = ThrowLink::kFullShare;
    bool mayKnockOut = true;
    info.getFloat(0, &percent);
    info.getBool(1, &mayKnockOut);
    // The script gives the percentage first and the flag second; the throw link takes them the
    // other way round.
    f.grabLink.addDamagePercent(mayKnockOut, percent);
}
void getThrowDamage(PlayerCharacter& f, Info& info) {
    info.pushFloat(f.grabLink.damagePercent);
}

// ---- Fighter queries ----

void opponentCharacter(PlayerCharacter& f, Info& info) {
    // With no opponent the script gets -1.
    info.pushInt(f.opponent ? f.opponent->characterId : -1);
}
void ownCharacter(PlayerCharacter& f, Info& info) {
    info.pushInt(f.characterId);
}
void scaledFrames(PlayerCharacter& f, Info& info) {
    info.pushFloat(f.scaledFrameCount);
}
void scaledTime(PlayerCharacter& f, Info& info) {
    info.pushFloat(f.scaledTime);
}
void isOut(PlayerCharacter& f, Info& info) {
    info.pushBool(f.hp <= 0.0f);
}
void noDamageHit(PlayerCharacter& f, Info& info) {
    info.pushBool(f.noDamageHit != 0);
}
void opponentIsBig(PlayerCharacter& f, Info& info) {
    info.pushBool(f.opponent && f.opponent->isBigCharacter != 0);
}

// ---- Input queries ----

const BattleCore::CharacterInput* inputOf(const PlayerCharacter& f, const Info& info) {
    // Turning input off for the fighter makes this null, and the key queries then push false
    // rather than nothing.
    return f.inputEnabled ? info.getInput() : nullptr;
}
// The template argument picks which key word is read, held keys or a trigger, so one body serves
// several ids and the choice costs nothing at run time.
template <uint32_t (BattleCore::CharacterInput::*Keys)() const>
void matchNotation(PlayerCharacter& f, Info& info) {
    const BattleCore::CharacterInput* input = inputOf(f, info);
    const char* text = nullptr;
    if (!input || !info.getString(0, &text)) {
        info.pushBool(false);
        return;
    }
    info.pushBool(FighterExFunc::matchKeyNotation((input->*Keys)(), text));
}
// Unlike the notation match, this takes any number of text arguments and answers true when one
// wanted button is in the key word.
template <uint32_t (BattleCore::CharacterInput::*Keys)() const>
void matchButtons(PlayerCharacter& f, Info& info) {
    const BattleCore::CharacterInput* input = inputOf(f, info);
    const int count = info.argumentCount();
    if (!input || count < 1) {
        info.pushBool(false);
        return;
    }
    // No key down meets no mask: the arguments need no reading (most calls of a step).
    const uint32_t keys = (input->*Keys)();
    if (keys == 0) {
        info.pushBool(false);
        return;
    }
    uint32_t mask = 0;
    for (int i = 0; i < count; ++i) {
        const char* text = nullptr;
        // The masks of all texts are joined, so "S1" and "S2" as two arguments ask the same as
        // "S1S2" in one. An argument that is not a string adds nothing.
        if (info.getString(i, &text)) mask |= FighterExFunc::parseButtonMask(text);
    }
    // The wanted buttons pass through the fighter's own filter before the comparison, so the raw
    // mask alone does not decide the answer.
    mask = f.availableButtons(mask);
    info.pushBool((keys & mask) != 0);
}

// ---- Event sequences and voices ----

void nothing(PlayerCharacter&, Info&) {}
// Only stores the name. The sequence starts when startQueuedSequences runs, and until then
// cancelSequence can still take it out.
void queueSequence(PlayerCharacter& f, Info& info) {
    const char* name = nullptr;
    if (!info.getString(0, &name)) return;
    bool late = false;
    if (info.getBool(2, &late)) {
        f.lateSequenceQueue.emplace_back(name);
    } else {
        f.sequenceQueue.emplace_back(name);
    }
}
void cancelSequence(PlayerCharacter& f, Info& info) {
    const char* name = nullptr;
    if (info.getString(0, &name)) f.cancelSequence(name);
}
void requestVoice(PlayerCharacter& f, Info& info) {
    unsigned word = 0;
    if (info.getUInt(0, &word)) VoiceController::addRequest(&f, word);
}

// ---- Cards ----

const PlayerCharacter::SkillSlot* handSlot(const PlayerCharacter& f, int number) {
    // Scripts count slots from 1, so number 1 is hand[0] and 0 is refused. Both limits matter:
    // skillSlotCount says how many slots are in use, and hand.size() keeps the index inside the
    // container.
    if (number < 1 || number > f.skillSlotCount) return nullptr;
    const size_t index = static_cast<size_t>(number - 1);
    return index < f.hand.size() ? &f.hand[index] : nullptr;
}
void slotName(PlayerCharacter& f, Info& info) {
    int n = 0;
    if (!info.getInt(0, &n)) return;
    // The special number is tested before the hand, so it is never taken as an ordinary slot. A
    // number that matches no slot still pushes a string, the empty one.
    if (n == kSpecialSlotNumber) {
        info.pushString(kSpecialAttackName);
    } else if (const PlayerCharacter::SkillSlot* slot = handSlot(f, n)) {
        // The name field need not end inside itself.
        const std::string name(slot->skill.name, strnlen(slot->skill.name, sizeof(slot->skill.name)));
        info.pushString(name.c_str());
    } else {
        info.pushString("");
    }
}
void useCard(PlayerCharacter& f, Info& info) {
    int n = 0;
    if (info.getInt(0, &n)) f.useCard(n);
}
void slotDeckIndex(PlayerCharacter& f, Info& info) {
    int n = 0;
    if (!info.getInt(0, &n)) return;
    // The special attack has no deck index, so its number gives -1, as an unknown slot does.
    const PlayerCharacter::SkillSlot* slot = n == kSpecialSlotNumber ? nullptr : handSlot(f, n);
    info.pushInt(slot ? slot->deckIndex : -1);
}
void bindCard(PlayerCharacter& f, Info& info) {
    unsigned id = 0;
    int deckIndex = 0;
    if (!info.getUInt(0, &id) || !info.getInt(1, &deckIndex)) return;
    f.bindCardToAttack(static_cast<int32_t>(id), deckIndex);
}

struct Entry {
    uint16_t id;
    FighterExFunc::Handler handler;
};

// The order of the rows has no effect on lookup as long as the ids differ. A new handler needs
// only a row here, since the slot table below is rebuilt from this list. Two ids may share a
// handler, as 0x001C and 0x005E do.
constexpr std::array kHandlers = {
    Entry{0x0005, setVelocityFacing},
    Entry{0x0008, setVelocityY},
    Entry{0x000A, getVelocity},
    Entry{0x0011, clearVelocityY},
    Entry{0x0016, addVelocityMotion},
    Entry{0x0017, keepMeasuredVelocity},
    Entry{0x001A, clearVelocityXZ},
    Entry{0x001B, setDisplacementMotion},
    Entry{0x001C, setDisplacementY},
    Entry{0x001D, addVelocityY},
    Entry{0x0044, setVelocity},
    Entry{0x005D, addDisplacementMotion},
    Entry{0x005E, setDisplacementY},
    Entry{0x005F, clearDisplacementXZ},
    Entry{0x0060, clearDisplacementY},
    Entry{0x0061, getDisplacement},
    Entry{0x0090, addDisplacement},
    Entry{0x0015, setGravity},
    Entry{0x00AC, setGravityScaled},
    Entry{0x0025, getGravity},
    Entry{0x000C, settleTurn},
    Entry{0x000D, getTurnAngle},
    Entry{0x000E, getLookDistance},
    Entry{0x0012, startAttack},
    Entry{0x000B, attackLanded},
    Entry{0x0024, attackExists},
    Entry{0x00A9, attackEnded},
    Entry{0x0021, setAttackActive},
    Entry{0x00AA, removeAttack},
    Entry{0x0023, attackHasFreeTiming},
    Entry{0x0033, attackResult},
    Entry{0x0056, holdWithAttack},
    Entry{0x0014, setThrow},
    Entry{0x001F, markThrowVictim},
    Entry{0x0038, setThrowThirdName},
    Entry{0x0057, addThrowDamage},
    Entry{0x0077, getThrowDamage},
    Entry{0x0020, opponentCharacter},
    Entry{0x0065, ownCharacter},
    Entry{0x0030, scaledFrames},
    Entry{0x3007, scaledTime},
    Entry{0x0036, isOut},
    Entry{0x3004, noDamageHit},
    Entry{0x3008, opponentIsBig},
    Entry{0x1000, matchNotation<&BattleCore::CharacterInput::getKeyLevel>},
    Entry{0x1001, matchNotation<&BattleCore::CharacterInput::getKeyTrigger>},
    Entry{0x1002, matchButtons<&BattleCore::CharacterInput::getKeyTrigger>},
    Entry{0x1003, matchButtons<&BattleCore::CharacterInput::getKeyLevel>},
    Entry{0x1004, matchButtons<&BattleCore::CharacterInput::getKeyOffTrigger>},
    Entry{0x2104, nothing},
    Entry{0x2108, queueSequence},
    Entry{0x2109, cancelSequence},
    Entry{0x2200, requestVoice},
    Entry{0x3000, slotName},
    Entry{0x3001, useCard},
    Entry{0x3002, slotDeckIndex},
    Entry{0x3003, bindCard},
};

// The handlers by id: an open-addressing table over kHandlers (entry index + 1 per slot, 0 for an
// empty one, linear probing), built at compile time, so that a call finds its handler in a probe or
// two instead of a walk through the list. A repeated id would find its first entry, as the walk did.
constexpr std::size_t kHandlerSlotCount = 256;
// The limit does more than keep probes short. It guarantees empty slots, without which the search
// for an unknown id would never end, and it keeps entry index + 1 within the uint8_t stored per
// slot.
static_assert(kHandlers.size() < kHandlerSlotCount / 2, "keep the table at most half full");

constexpr std::size_t handlerSlotOf(uint32_t id) {
    // Mixing in the higher bits separates id groups with the same low byte: 0x1001 goes to slot
    // 0x41 and 0x3001 to slot 0xC1, where the low byte alone would send both to slot 1.
    return (id ^ (id >> 6)) % kHandlerSlotCount;
}

constexpr std::array<uint8_t, kHandlerSlotCount> kHandlerSlots = [] {
    std::array<uint8_t, kHandlerSlotCount> slots{};
    for (std::size_t i = 0; i < kHandlers.size(); ++i) {
        // Insertion must start at the same slot and step the same way as findHandler, or an entry
        // moved on by a collision would not be found.
        std::size_t at = handlerSlotOf(kHandlers[i].id);
        while (slots[at] != 0) at = (at + 1) % kHandlerSlotCount;
        slots[at] = static_cast<uint8_t>(i + 1);
    }
    return slots;
}();

// Direction digits of the low four key bits (8 up, 2 down, 4 left, 6 right); 0 for no digit.
constexpr std::array<char, 16> kDirectionDigits = {'5', '8', '2', 0, '4', '7', '1', 0,
                                                   '6', '9', '3', 0, 0,   0,   0,   0};

// Bits 0 and 1 for up and down, with side bits 25 and 26.
constexpr uint32_t kVerticalSides = 0x6000003;
// Side bits 25 to 28: the F, B, L and R tokens in that order.
constexpr uint32_t kSideBits = 0x1E000000;

// The test of a direction token, or -1 when the token is not one.
int notationToken(uint16_t t, uint32_t k) {
    // Tokens ending in A test one bit and ignore the rest, except AA, which accepts any side bit.
    // The O tokens and the two-direction ones compare a whole masked group, so extra bits in it
    // make them fail. For a key word of 0x2000001, UA and UF hold but UO does not, because bit 25
    // is also set.
    const uint32_t d = k & kVerticalSides;
    const uint32_t g = k & kSideBits;
    const auto bit = [k](int n) { return ((k >> n) & 1u) != 0; };
    switch (t) {
        case token('U', 'A'):
            return bit(0);
        case token('D', 'A'):
            return bit(1);
        case token('U', 'O'):
            return d == 0x1;
        case token('D', 'O'):
            return d == 0x2;
        case token('U', 'F'):
            return d == 0x2000001;
        case token('U', 'B'):
            return d == 0x4000001;
        case token('D', 'F'):
            return d == 0x2000002;
        case token('D', 'B'):
            return d == 0x4000002;
        case token('F', 'W'):
            // FW and BW read bits of their own, outside both masks, so they do not affect the
            // exact comparisons.
            return bit(23);
        case token('B', 'W'):
            return bit(24);
        case token('F', 'A'):
            return bit(25);
        case token('B', 'A'):
            return bit(26);
        case token('L', 'A'):
            return bit(27);
        case token('R', 'A'):
            return bit(28);
        case token('A', 'A'):
            return g != 0;
        case token('F', 'O'):
            return g == 0x2000000;
        case token('B', 'O'):
            return g == 0x4000000;
        case token('L', 'O'):
            return g == 0x8000000;
        case token('R', 'O'):
            return g == 0x10000000;
        case token('F', 'L'):
            return g == 0xA000000;
        case token('F', 'R'):
            return g == 0x12000000;
        case token('B', 'L'):
            return g == 0xC000000;
        case token('B', 'R'):
            return g == 0x14000000;
        default:
            return -1;
    }
}

uint32_t buttonToken(char a, char b) {
    switch (token(a, b)) {
        case token('L', 'T'):
            return 0x10;
        case token('R', 'T'):
            return 0x20;
        case token('R', '8'):
            return 0x40;
        case token('R', '2'):
            return 0x80;
        case token('R', '4'):
            return 0x100;
        case token('R', '6'):
            return 0x200;
        case token('R', 'U'):
            return 0x400;
        case token('R', 'M'):
            return 0x800;
        case token('R', 'D'):
            return 0x1000;
        case token('G', 'U'):
            return 0x4000;
        case token('G', 'D'):
            return 0x8000;
        case token('S', '1'):
            return 0x10000;
        case token('S', '2'):
            return 0x20000;
        case token('S', '3'):
            return 0x40000;
        case token('S', '4'):
            return 0x80000;
        case token('S', '5'):
            return 0x100000;
        case token('S', 'P'):
            return 0x200000;
        case token('C', 'H'):
            return 0x400000;
        case token('A', 'A'):
            // Bits 4 to 22, which cover every other mask this function returns.
            return 0x7FFFF0;
        default:
            // A G followed by anything but U or D, the end of the text included, still names a
            // button. Other unknown pairs add nothing to the mask.
            return a == 'G' ? 0x2000 : 0;
    }
}

}  // namespace

namespace FighterExFunc {

Handler findHandler(uint32_t id) {
    if (id > kMaxExFuncId) return nullptr;
    // Probing stops at the id or at the first empty slot. An empty slot proves the id absent,
    // because insertion would have used it.
    for (std::size_t at = handlerSlotOf(id);; at = (at + 1) % kHandlerSlotCount) {
        const uint8_t slot = kHandlerSlots[at];
        if (slot == 0) return nullptr;
        if (kHandlers[slot - 1].id == id) return kHandlers[slot - 1].handler;
    }
}

int handlerCount() {
    return static_cast<int>(kHandlers.size());
}

// Brings an angle in turns into the range from -0.5 up to but not including 0.5, the shortest
// signed turn. 1.75 loses its whole turn to become 0.75 and ends as -0.25; 0.5 itself becomes
// -0.5.
float wrapTurn(float turns) {
    float a = turns - std::trunc(turns);
    if (a < -0.5f) {
        a += 1.0f;
    } else if (a >= 0.5f) {
        a -= 1.0f;
    }
    return a;
}

bool matchKeyNotation(uint32_t keyWord, const char* text) {
    if (text == nullptr) return false;
    // The low four bits give one digit, so bits 0 and 3 together make '9' and no direction at all
    // makes '5'. Opposite directions have no digit, and the test for 0 is needed because strchr
    // would find the terminator and match every text.
    if (const char digit = kDirectionDigits[keyWord & 0xF]; digit != 0 && std::strchr(text, digit))
        return true;
    for (size_t i = 0; text[i] != '\0';) {
        // At the last character the second one read is the terminator, so the read stays inside
        // the text and forms no token.
        const int test = notationToken(token(upper(text[i]), upper(text[i + 1])), keyWord);
        if (test == 1) return true;
        // A known token that fails is skipped whole, while an unknown character moves on by one.
        // In "6UO" the pair "6U" is no token, so the scan steps past the 6 and then reads "UO".
        i += test < 0 ? 1 : 2;
    }
    return false;
}

uint32_t parseButtonMask(const char* text) {
    uint32_t mask = 0;
    if (text == nullptr) return mask;
    // Buttons are read in strict pairs from the start, with no stepping by one to find the next
    // token: "R2S1" gives 0x80 and 0x10000, together 0x10080.
    for (size_t i = 0; text[i] != '\0'; i += 2) {
        const char second = upper(text[i + 1]);
        mask |= buttonToken(upper(text[i]), second);
        // After an odd last character the step of two would jump over the terminator. The
        // character has already been counted by then, so "S1G" gives 0x12000.
        if (second == '\0') break;
    }
    return mask;
}

}  // namespace FighterExFunc

void PlayerCharacter::dispatchExFunc(CharacterMotHead::ExFuncInfo& info, void* fighter) {
    if (fighter == nullptr) return;
    unsigned id = 0;
    // Read from the unwrapped info, where argument 0 is still the id. A missing or unknown id ends
    // the call with nothing pushed.
    if (!info.getUInt(0, &id)) return;
    const FighterExFunc::Handler handler = FighterExFunc::findHandler(id);
    if (handler == nullptr) return;
    ExFuncInfoAdapter adapter(&info);
    // The pointer arrives untyped, so whoever registers this function must pass a PlayerCharacter
    // and not some other object.
    handler(*static_cast<PlayerCharacter*>(fighter), adapter);
}

void PlayerCharacter::startQueuedSequences() {
    if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) {
        // The whole first queue is played before the late one, each in the order its names were
        // added.
        for (const std::string& name : sequenceQueue) sequences->play(name.c_str(), playerIndex);
        for (const std::string& name : lateSequenceQueue) sequences->play(name.c_str(), playerIndex);
    }
    // Cleared even when there is no sequence player, so that old names do not pile up and start
    // later.
    sequenceQueue.clear();
    lateSequenceQueue.clear();
}

void PlayerCharacter::cancelSequence(const char* name) {
    if (name == nullptr) return;
    // Compares the text, not the pointer, and removes every copy of a name queued more than once.
    std::erase(sequenceQueue, name);
    std::erase(lateSequenceQueue, name);
    // The event queue is asked as well, whether or not the name was still waiting in the fighter's
    // own queues.
    if (EventQueue* events = EventQueue::getInstance()) events->removeByName(name);
}
