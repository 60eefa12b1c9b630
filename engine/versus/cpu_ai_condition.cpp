/*
 * Turns one condition into a yes or no: evaluate() takes a number from value(), which reads the
 * owner or its opponent, and compares it with the threshold. Yes/no facts become 1 or 0, so they
 * pass through the same float comparison as ratios, counts and distances. Nothing is cached, so
 * each call reads the fighters afresh.
 */
#include "versus/cpu_ai_condition.h"

#include "versus/cpu_ai_numeric.h"
#include "versus/cpu_fighter_view.h"

namespace {

// The opponent's attack flags.
constexpr uint32_t kAttackFlags[] = {30, 28, 29, 31, 32};

float flag(bool set) {
    return set ? 1.0f : 0.0f;
}

uint32_t statusId(float param) {
    return static_cast<uint32_t>(CpuAINumeric::truncateToInt32(param));
}

}  // namespace

float CpuAICondition::value() const {
    // Without an opponent this is the absent view: its health ratio reads 0 and the distance is
    // measured to position 0.
    const CpuFighterView& opp = owner_.opponentOrAbsent();
    switch (type) {
        case kDistance:
            return CpuFighterView::distance(owner_, opp);
        case kReadySlotsOfKind: {
            // The kind of a slot is a byte: a parameter outside the byte range matches no slot.
            const int32_t kind = CpuAINumeric::truncateToInt32(param);
            if (kind < INT8_MIN || kind > INT8_MAX) return 0.0f;
            return static_cast<float>(owner_.countReadySlotsOfKind(static_cast<int8_t>(kind)));
        }
        case kGaugeFull:
            return flag(owner_.isGaugeFull());
        case kOpponentHealth:
            return opp.healthRatio();
        case kOwnHealth:
            return owner_.healthRatio();
        // A difference of ratios: 0.75 against 0.5 gives 0.25, and the value is negative when the
        // owner is behind.
        case kHealthLead:
            return owner_.healthRatio() - opp.healthRatio();
        case kOpponentReadySlots:
            return static_cast<float>(opp.countReadySlots());
        case kOwnReadySlots:
            return static_cast<float>(owner_.countReadySlots());
        case kOwnStatus:
            return flag(owner_.checkStatus(statusId(param)));
        case kOpponentStatus:
            return flag(opp.checkStatus(statusId(param)));
        case kOpponentStatus23:
            return flag(opp.checkStatus(23));
        case kOpponentStatus27:
            return flag(opp.checkStatus(27));
        case kOpponentAttacking:
            for (const uint32_t id : kAttackFlags) {
                if (opp.checkStatus(id)) return 1.0f;
            }
            return 0.0f;
        case kOpponentStatus16:
            return flag(opp.checkStatus(16));
        // A fighter without slots gives 1 here, though kOwnReadySlots gives 0 for it.
        case kAllSlotsReady:
            return flag(owner_.allSlotsReady());
        default:
            return 0.0f;
    }
}

bool CpuAICondition::evaluate() const {
    // Must come before the comparison, since value() gives 0 for this type and the threshold could
    // then reject it.
    if (type == kAlways) return true;
    const float v = value();
    const float t = threshold;
    switch (comparison) {
        case kLess:
            return v < t;
        case kLessOrEqual:
            return v <= t;
        // Both sides drop their fraction first, so a health ratio of 0.99 equals a threshold of 0.
        case kEqualInt:
            return CpuAINumeric::truncateToInt32(v) == CpuAINumeric::truncateToInt32(t);
        case kNotEqualInt:
            return CpuAINumeric::truncateToInt32(v) != CpuAINumeric::truncateToInt32(t);
        case kGreaterOrEqual:
            return v >= t;
        case kGreater:
            return v > t;
        default:
            return false;
    }
}
