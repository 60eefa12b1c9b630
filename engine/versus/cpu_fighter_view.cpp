/*
 * Builds the CPU's derived readings, such as ratios, ready-slot searches and distances, from the
 * virtual getters that each kind of fighter view supplies. The slot searches share one pattern:
 * read the slot count once, then ask for each slot in index order, so the lowest index wins a tie.
 * A missing opponent is replaced by a shared absent view, which spares callers a null check.
 */
#include "versus/cpu_fighter_view.h"

#include <cmath>

namespace {

// Its zero maximums make healthRatio() 0 and isGaugeFull() false, while having no slots makes
// allSlotsReady() true.
class AbsentFighterView final : public CpuFighterView {
public:
    bool hasStatus() const override { return false; }
    bool checkStatus(uint32_t) const override { return false; }
    float positionX() const override { return 0.0f; }
    float health() const override { return 0.0f; }
    float maxHealth() const override { return 0.0f; }
    int32_t specialGauge() const override { return 0; }
    int32_t specialGaugeMax() const override { return 0; }
    int32_t skillSlotCount() const override { return 0; }
    CpuSkillSlot skillSlot(int32_t) const override { return {}; }
    int32_t characterId() const override { return -1; }
    float wallDistance() const override { return 0.0f; }
    const CpuFighterView* opponent() const override { return nullptr; }
};

// Position of a kind in the ready order; lower comes first.
int kindRank(int8_t kind) {
    // The cast turns negative kinds into large bytes: -1 becomes 255, lands in the default and
    // ranks first.
    switch (static_cast<uint8_t>(kind)) {
        case 0:
            return 1;
        case 4:
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        case 1:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

const CpuFighterView& CpuFighterView::absent() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held.
    static const AbsentFighterView view;
    return view;
}

const CpuFighterView& CpuFighterView::opponentOrAbsent() const {
    const CpuFighterView* other = opponent();
    return other ? *other : absent();
}

float CpuFighterView::healthRatio() const {
    const float maximum = maxHealth();
    // The test keeps a zero maximum out of the division. The result has no upper limit: health 120
    // over a maximum of 100 gives 1.2.
    return maximum > 0.0f ? health() / maximum : 0.0f;
}

int32_t CpuFighterView::firstReadySlot() const {
    const int32_t count = skillSlotCount();
    for (int32_t i = 0; i < count; ++i) {
        if (skillSlot(i).isReady()) return i;
    }
    return -1;
}

int32_t CpuFighterView::firstReadySlotOfKind(int8_t kind) const {
    const int32_t count = skillSlotCount();
    for (int32_t i = 0; i < count; ++i) {
        const CpuSkillSlot slot = skillSlot(i);
        if (slot.isReady() && slot.kind == kind) return i;
    }
    return -1;
}

int32_t CpuFighterView::countReadySlots() const {
    int32_t ready = 0;
    const int32_t count = skillSlotCount();
    for (int32_t i = 0; i < count; ++i) ready += skillSlot(i).isReady() ? 1 : 0;
    return ready;
}

int32_t CpuFighterView::countReadySlotsOfKind(int8_t kind) const {
    int32_t ready = 0;
    const int32_t count = skillSlotCount();
    for (int32_t i = 0; i < count; ++i) {
        const CpuSkillSlot slot = skillSlot(i);
        ready += slot.isReady() && slot.kind == kind ? 1 : 0;
    }
    return ready;
}

int32_t CpuFighterView::bestReadySlot() const {
    int32_t best = -1;
    int bestRank = 0;
    const int32_t count = skillSlotCount();
    for (int32_t i = 0; i < count; ++i) {
        const CpuSkillSlot slot = skillSlot(i);
        if (!slot.isReady()) continue;
        const int rank = kindRank(slot.kind);
        // bestRank starts at 0 and no rank is lower, so the first ready slot has to be taken
        // through the -1 test. The strict comparison keeps the earlier of two equals: ready kinds
        // 1, 0, 0 have ranks 5, 1, 1 and give slot 1.
        if (best == -1 || rank < bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

bool CpuFighterView::allSlotsReady() const {
    const int32_t count = skillSlotCount();
    for (int32_t i = 0; i < count; ++i) {
        if (!skillSlot(i).isReady()) return false;
    }
    return true;
}

uint32_t CpuFighterView::slotKey(int32_t slot) {
    // Slot 3 gives 0x10000 << 3 = 0x80000. The range is checked before the shift, because shifting
    // by a negative count is undefined.
    return slot >= 0 && slot < kKeyedSlots ? kSkillSlotKey0 << slot : 0;
}

float CpuFighterView::distance(const CpuFighterView& a, const CpuFighterView& b) {
    return std::fabs(a.positionX() - b.positionX());
}
