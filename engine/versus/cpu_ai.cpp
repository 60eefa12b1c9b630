/*
 * Turns the opponent's status flags, percent rolls and weighted random choices into the key word
 * of a frame. update decides first: it arms the threat reaction, sets the recovery mash and runs
 * or picks an action. getKeys then takes the mash, else the first reaction that answers, else the
 * action's own keys. It is no plain read, since it advances counters, draws random numbers and may
 * drop the action, so a second call in the same frame changes what follows. init has to fill the
 * chances and categories before either is of use.
 */
#include "versus/cpu_ai.h"

#include <cmath>

#include "versus/cpu_ai_action.h"
#include "versus/cpu_ai_numeric.h"
#include "versus/cpu_fighter_view.h"
#include "versus/cpu_random_seed.h"

namespace {

using CpuAINumeric::kDrawScale;

// Fighter status flags the AI reads.
constexpr uint32_t kStatusAirborneHit = 1;
constexpr uint32_t kStatusDown = 3;
constexpr uint32_t kStatusDamage8 = 8;
constexpr uint32_t kStatusDamage9 = 9;
constexpr uint32_t kStatusDamage10 = 10;
constexpr uint32_t kStatusDamage11 = 11;
constexpr uint32_t kStatusHeld = 12;
constexpr uint32_t kStatusGuardLoop = 16;
constexpr uint32_t kStatusCanAct = 20;
constexpr uint32_t kStatus22 = 22;
constexpr uint32_t kStatus23 = 23;
constexpr uint32_t kStatus24 = 24;
constexpr uint32_t kStatus27 = 27;
constexpr uint32_t kStatusSurgeBlow = 35;
constexpr uint32_t kAttackFlags[] = {30, 28, 29, 31, 32};

// Keys the AI presses besides skills and actions.
constexpr uint32_t kKeyGuard = 0x2000;
constexpr uint32_t kKeySpecial = 0x200000;
constexpr uint32_t kKeyR4 = 0x100;
constexpr uint32_t kKeyRtRm = 0x820;
constexpr uint32_t kKeyR6 = 0x200;

// Room to the wall above which the special threat reaction may be chosen.
constexpr float kWallRoom = 0.5f;

// Which reaction chance each index of the management record holds.
constexpr int kChanceGuardOn23 = 0;
constexpr int kChanceSkillOn23 = 1;
constexpr int kChanceOn27 = 2;
constexpr int kChanceThreat = 3;
constexpr int kChanceSurgeBlow = 4;
constexpr int kChanceOn22 = 5;
constexpr int kChanceAirborneHit = 6;
constexpr int kChanceDamage = 7;
constexpr int kChanceDamage11 = 8;
constexpr int kChanceHoldMash = 9;

// Debug traces print nothing in this build; the text is kept as it is issued.
constexpr const char* kDontForgetTrace = "DONT FORGET ACTION %d";
void debugTrace(const char* format, int32_t value) {
    (void)format;
    (void)value;
}

bool isEven(int32_t value) {
    return value % 2 == 0;
}

bool anyAttackFlag(const CpuFighterView& fighter) {
    for (const uint32_t id : kAttackFlags) {
        if (fighter.checkStatus(id)) return true;
    }
    return false;
}

// A draw as a fraction of 100, as the percent rolls and the category choice take it.
float percentOf(int32_t draw) {
    return static_cast<float>(draw) * 100.0f * kDrawScale;
}

}  // namespace

CpuAI::CpuAI(const CpuFighterView& owner) : owner_(owner) {}

void CpuAI::init(const std::vector<const CpuAIManagementData*>& records, bool autoContinue,
                 int32_t defaultActionSet, const CpuAIDataResource& data) {
    const CpuAIParameters& parameters = data.parameters();
    threatCounter_ = 0;
    threatDelay_ = kNoDelay;
    threatReaction_ = kNoReaction;
    maxDelay_ = parameters.maxReactionDelay;
    minDelay_ = parameters.minReactionDelay;
    roomReactionPercent_ = parameters.roomReactionPercent;
    distance_ = parameters.distance;
    action_.reset();
    autoContinue_ = autoContinue;
    downLatch_ = false;
    reactions_ = Reactions{};
    categoryWeights_.clear();
    categories_.clear();
    // Without records the categories stay empty, so chooseAction finds nothing to run.
    if (records.empty()) return;

    const CpuAIManagementData& first = *records.front();
    managementGroupId_ = first.managementGroupId;
    hpPercent_ = first.hpPercent;
    for (int i = 0; i < kReactionCount; ++i) reactionPercent_[i] = first.reactionPercent[i];
    // The thresholds, chances and action set come from the first record alone, but every record
    // adds its six weights. Two records thus give twelve categories, and category 7 takes the
    // first weight of the second record.
    for (const CpuAIManagementData* record : records) {
        categoryWeights_.insert(categoryWeights_.end(), record->categoryWeight,
                                record->categoryWeight + kCategoryWeightsPerRecord);
    }
    random_.seed(CpuRandomSeed::draw());
    categories_.resize(categoryWeights_.size());

    const int32_t actionSet = first.actionSetId != 0 ? first.actionSetId : defaultActionSet;
    bool havePrevious = false;
    int32_t previousActionId = 0;
    for (const CpuAIActionData* record : data.findByActionSet(actionSet)) {
        // Only neighbouring repeats of an id are skipped. One object per action is enough, because
        // build gathers all records of the id itself.
        if (havePrevious && record->actionId == previousActionId) continue;
        havePrevious = true;
        previousActionId = record->actionId;
        // Categories count from 1 in the data and from 0 in the vector. With one record of six
        // weights, an action of category 7 is left out.
        if (record->category < 1 || static_cast<size_t>(record->category) > categories_.size()) continue;
        categories_[static_cast<size_t>(record->category) - 1].push_back(
            CpuAIAction::build(record->actionId, record->category, owner_, data));
    }
}

bool CpuAI::roll(int32_t percent) {
    // Equality counts as success, so a draw of 0 passes even a chance of 0. Each call uses up one
    // draw, whatever the percent.
    return static_cast<float>(percent) >= percentOf(random_.next());
}

bool CpuAI::inRange() const {
    return CpuFighterView::distance(owner_, owner_.opponentOrAbsent()) < distance_;
}

void CpuAI::update() {
    const CpuFighterView& opp = owner_.opponentOrAbsent();
    // The latch set when the opponent fell opens here, before chooseAction looks at it further
    // down, so a new action can start in this same frame.
    if (opp.checkStatus(kStatusCanAct) || opp.checkStatus(kStatusGuardLoop)) downLatch_ = false;
    checkThreat();
    updateRecoveryMash();
    if (action_) {
        action_->update();
    } else {
        chooseAction();
    }
    // A finished action is replaced in the same frame, so getKeys already sees the new one.
    // Without autoContinue_ it stays in place and isFinished reports its end.
    if (action_ && autoContinue_ && action_->isFinished()) chooseAction();
}

void CpuAI::checkThreat() {
    if (!anyAttackFlag(owner_.opponentOrAbsent()) || !inRange()) {
        // Only the decision is cleared. An armed threatDelay_ stays, and threatReaction takes the
        // undecided state as the sign to fire one last time.
        reactions_.threat = kUndecided;
        return;
    }
    // One roll covers the whole threat; accepted or declined, the answer holds until the flags
    // clear or the opponent leaves the range.
    if (reactions_.threat != kUndecided) return;
    if (!roll(reactionPercent_[kChanceThreat])) {
        reactions_.threat = kDeclined;
        return;
    }
    reactions_.threat = kAccepted;
    threatCounter_ = 0;
    // The difference is taken in 64 bits because two int32 limits can lie further apart than an
    // int32 holds. With limits 10 and 30, a draw halfway up its scale gives an offset of 10 and a
    // delay of 20 frames.
    const float span = static_cast<float>(static_cast<int64_t>(maxDelay_) - minDelay_);
    const int32_t offset =
        CpuAINumeric::truncateToInt32(static_cast<float>(random_.next()) * span * kDrawScale);
    threatDelay_ = CpuAINumeric::clampToInt32(static_cast<int64_t>(minDelay_) + offset);
    // The room is what remains between the fighter and the wall on its side: wall distance 10 at x
    // -9.75 leaves 0.25, which is too little. In that case the second roll is not drawn at all.
    if (owner_.wallDistance() - std::fabs(owner_.positionX()) > kWallRoom && roll(roomReactionPercent_)) {
        threatDelay_ = 0;
        threatReaction_ = kRoomReaction;
    } else {
        threatReaction_ = owner_.bestReadySlot();
    }
}

void CpuAI::updateRecoveryMash() {
    const bool beingHit = owner_.checkStatus(kStatusDamage10) || owner_.checkStatus(kStatusDamage11) ||
                          owner_.checkStatus(kStatusHeld) || owner_.checkStatus(kStatusDown);
    if (beingHit) {
        dropAction();
        // Idle marks a hit that has no plan yet, so the draws happen once per hit and not on each
        // frame of it. A delay of 0 starts the mash at once; the others wait as kMashAwaitingFall
        // until the fighter is down.
        if (mashDelay_ == kMashIdle) {
            if (roll(reactionPercent_[kChanceHoldMash])) holdFrames_ = kHoldFrames[random_.next() % 4];
            chosenMashDelay_ = kMashDelays[random_.next() % 4];
            mashDelay_ = chosenMashDelay_ == 0 ? 0 : kMashAwaitingFall;
            mashCounter_ = 0;
        }
        // Both waiting values are negative, and getKeys mashes only from 0 up, so this assignment
        // is what starts the count.
        if (owner_.checkStatus(kStatusDown) && mashDelay_ < 0) mashDelay_ = chosenMashDelay_;
        return;
    }
    // The mash outlives the hit by the held frames: with 5, five updates leave it running and the
    // sixth ends it.
    if (holdFrames_ >= 1) {
        --holdFrames_;
        return;
    }
    // Back to idle, so that the next hit draws a new plan.
    mashDelay_ = kMashIdle;
    mashCounter_ = 0;
    // The latch makes this drop happen once per fall. It also keeps chooseAction closed after the
    // down flag clears, until the opponent can act or guards.
    if (owner_.opponentOrAbsent().checkStatus(kStatusDown) && !downLatch_) {
        downLatch_ = true;
        dropAction();
    }
}

std::shared_ptr<CpuAIAction> CpuAI::pickFromCategory(size_t category) {
    // The draw is taken before the range check, so even an invalid category advances the
    // generator.
    const float q = static_cast<float>(random_.next());
    if (category >= categories_.size()) return nullptr;
    const std::vector<std::shared_ptr<CpuAIAction>>& actions = categories_[category];
    int64_t total = 0;
    for (const auto& action : actions) total += action->weight;
    // The mark falls somewhere in the summed weights. With weights 10, 30 and 60 and a mark of 35,
    // the running sum goes 10, 40 and the second action is taken. An action of weight 0 never
    // raises the sum past the mark, so it is never picked.
    const auto mark =
        static_cast<int64_t>(CpuAINumeric::truncateToUint32(static_cast<float>(total) * q * kDrawScale));
    int64_t sum = 0;
    for (const auto& action : actions) {
        sum += action->weight;
        if (sum > mark) return action;
    }
    return nullptr;
}

void CpuAI::chooseAction() {
    if (!owner_.checkStatus(kStatusCanAct)) {
        dropAction();
        return;
    }
    if (owner_.opponentOrAbsent().checkStatus(kStatusDown) || downLatch_) {
        dropAction();
        return;
    }
    std::shared_ptr<CpuAIAction> picked;
    bool started = false;
    // Each try draws a category and then an action in it, and the first action whose conditions
    // hold ends the loop. An empty category costs a try but keeps the candidate found before it.
    for (int attempt = 0; attempt < kChoiceTries && !started; ++attempt) {
        // The weights are read as percentages. For 20, 30 and 50, a mark of 45 selects the second
        // category, as 20 + 30 is the first sum above it. If the sums never pass the mark, the
        // first category is used.
        const auto mark = static_cast<int64_t>(CpuAINumeric::truncateToUint32(percentOf(random_.next())));
        size_t category = 0;
        int64_t sum = 0;
        for (size_t j = 0; j < categoryWeights_.size(); ++j) {
            sum += categoryWeights_[j];
            if (sum > mark) {
                category = j;
                break;
            }
        }
        std::shared_ptr<CpuAIAction> candidate = pickFromCategory(category);
        if (!candidate) continue;
        picked = std::move(candidate);
        started = picked->canStart();
    }
    if (!started) debugTrace(kDontForgetTrace, picked ? picked->actionId : -1);
    // When no try could start, the last candidate drawn is still run; only a run of empty picks
    // leaves no action, and the next update tries again.
    action_ = std::move(picked);
    // The categories own the same objects, so a picked action may still hold the progress of an
    // earlier run.
    if (action_) action_->reset();
}

uint32_t CpuAI::getKeys() {
    if (mashDelay_ >= 0) {
        if (mashCounter_ < INT32_MAX) ++mashCounter_;
        // With a delay of 20 the guard key goes out at counts 20, 22, 24 and so on, released in
        // between so that each is a new press. Before the delay is up, the reactions below still
        // apply.
        if (mashCounter_ >= mashDelay_) return isEven(mashCounter_) ? kKeyGuard : 0;
    }
    const CpuFighterView& opp = owner_.opponentOrAbsent();
    if (opp.hasStatus()) {
        uint32_t keys = 0;
        // The order is the priority. Once a step answers, the later ones are not called, so they
        // neither roll nor clear their state in that frame.
        if (threatReaction(keys) || reactionTo23(keys) || surgeBlowReaction(keys) ||
            hitReaction(opp.checkStatus(kStatusDamage11), reactionPercent_[kChanceDamage11],
                        reactions_.damage11, owner_.firstReadySlot(), keys) ||
            hitReaction(opp.checkStatus(kStatusDamage10) || opp.checkStatus(kStatusHeld) ||
                            opp.checkStatus(kStatusDamage8),
                        reactionPercent_[kChanceDamage], reactions_.damage, owner_.firstReadySlot(), keys) ||
            hitReaction(opp.checkStatus(kStatusDamage9) && opp.checkStatus(kStatusAirborneHit),
                        reactionPercent_[kChanceAirborneHit], reactions_.airborneHit,
                        owner_.firstReadySlotOfKind(1), keys) ||
            reactionTo22(keys) || reactionTo27(keys)) {
            return keys;
        }
    }
    // A reaction can drop the action and still not answer, in which case no key is pressed.
    return action_ ? action_->getKeys() : 0;
}

bool CpuAI::threatReaction(uint32_t& keys) {
    if (threatDelay_ == kNoDelay) return false;
    // With a delay of 3, three calls only count and the fourth answers; from then on it answers on
    // every call while the reaction stays armed.
    if (threatCounter_ < threatDelay_) {
        ++threatCounter_;
        return false;
    }
    if (reactions_.threat == kUndecided) {
        // The threat is over: this is the last firing.
        threatCounter_ = 0;
        threatDelay_ = kNoDelay;
    }
    if (threatReaction_ == kRoomReaction) {
        keys = isEven(CpuAINumeric::truncateToInt32(percentOf(random_.next()))) ? kKeyR4 : 0;
        return true;
    }
    // A full gauge goes before the slot chosen when the threat began.
    if (owner_.isGaugeFull()) {
        keys = kKeySpecial;
        return true;
    }
    if (threatReaction_ != kNoReaction) {
        keys = CpuFighterView::slotKey(threatReaction_);
        return true;
    }
    return false;
}

bool CpuAI::reactionTo23(uint32_t& keys) {
    const CpuFighterView& opp = owner_.opponentOrAbsent();
    if (!(opp.checkStatus(kStatus23) || opp.checkStatus(kStatus24)) || !inRange()) {
        reactions_.near23A = kUndecided;
        reactions_.near23B = kUndecided;
        return false;
    }
    // The skill answer is rolled first, and only if it fails does the guard answer get its own
    // roll, in the same frame. Both results then hold until the flags clear or the range is left.
    if (reactions_.near23A == kUndecided && roll(reactionPercent_[kChanceSkillOn23]))
        reactions_.near23A = kAccepted;
    if (reactions_.near23A == kAccepted) {
        reactions_.near23B = kDeclined;
        dropAction();
        const int32_t slot = owner_.firstReadySlot();
        if (slot >= 0) {
            keys = CpuFighterView::slotKey(slot);
            return true;
        }
        if (owner_.isGaugeFull()) {
            keys = kKeySpecial;
            return true;
        }
        // The skill answer stays accepted with nothing ready, so a slot that becomes ready later
        // is still used.
        return false;
    }
    if (reactions_.near23B == kUndecided && roll(reactionPercent_[kChanceGuardOn23]))
        reactions_.near23B = kAccepted;
    reactions_.near23A = kDeclined;
    if (reactions_.near23B == kAccepted) {
        dropAction();
        keys = kKeyGuard;
        return true;
    }
    reactions_.near23B = kDeclined;
    return false;
}

bool CpuAI::decideOnce(bool triggered, int32_t percent, int32_t& state) {
    if (!triggered) {
        state = kUndecided;
        return false;
    }
    // Keeping the result preserves the chance: 30 percent rolled anew on each of 10 frames would
    // succeed about 97 percent of the time.
    if (state == kUndecided) state = roll(percent) ? kAccepted : kDeclined;
    return state == kAccepted;
}

bool CpuAI::surgeBlowReaction(uint32_t& keys) {
    const bool triggered = owner_.opponentOrAbsent().checkStatus(kStatusSurgeBlow) && inRange();
    if (!decideOnce(triggered, reactionPercent_[kChanceSurgeBlow], reactions_.surgeBlow)) return false;
    dropAction();
    keys = kKeyGuard;
    return true;
}

bool CpuAI::hitReaction(bool triggered, int32_t percent, int32_t& state, int32_t skillSlot, uint32_t& keys) {
    if (!decideOnce(triggered, percent, state)) return false;
    dropAction();
    // A negative slot means no skill is ready; the other key then goes out only on even draws, so
    // it is pressed and released irregularly.
    keys = skillSlot >= 0 ? CpuFighterView::slotKey(skillSlot) : isEven(random_.next()) ? kKeyRtRm : 0;
    return true;
}

bool CpuAI::reactionTo22(uint32_t& keys) {
    if (!owner_.opponentOrAbsent().checkStatus(kStatus22)) {
        reactions_.status22 = kUndecided;
        return false;
    }
    if (reactions_.status22 == kUndecided) {
        if (roll(reactionPercent_[kChanceOn22])) {
            reactions_.status22 = kAccepted;
            // Which key answers is settled once for as long as the flag lasts, while the draw
            // below decides in each frame whether it is pressed. The action is not dropped here
            // and can go on afterwards.
            reactions_.status22Choice = isEven(random_.next()) ? 1 : 0;
        } else {
            reactions_.status22 = kDeclined;
        }
    }
    if (reactions_.status22 != kAccepted) return false;
    const bool even = isEven(random_.next());
    keys = reactions_.status22Choice == 1 ? (even ? kKeyRtRm : 0) : (even ? kKeyR6 : 0);
    return true;
}

bool CpuAI::reactionTo27(uint32_t& keys) {
    const bool triggered = owner_.opponentOrAbsent().checkStatus(kStatus27) && inRange();
    if (!decideOnce(triggered, reactionPercent_[kChanceOn27], reactions_.status27)) return false;
    const int32_t slot = owner_.firstReadySlot();
    if (slot >= 0) {
        keys = CpuFighterView::slotKey(slot);
        return true;
    }
    if (owner_.isGaugeFull()) {
        keys = kKeySpecial;
        return true;
    }
    // With nothing ready, the running action, which this reaction never drops, supplies the keys.
    return false;
}

bool CpuAI::isFinished() const {
    return !action_ || action_->isFinished();
}

void CpuAI::reset() {
    dropAction();
    // With the action gone, this update may pick the next one at once, but it also moves the
    // threat and mash state on by a frame.
    update();
}

int32_t CpuAI::currentActionId() const {
    return action_ ? action_->actionId : -1;
}

int32_t CpuAI::currentCommandId() const {
    return action_ ? action_->currentCommandId() : -1;
}
