/*
 * Checks a block of helper bone nodes, brings it into native byte order and turns its nodes into
 * plans that can be run. load does the checking once, and the later walks follow the block's
 * offsets without testing them again. The manager keeps pointers into the caller's memory rather
 * than a copy, so the block must stay in place while it is used. Loading a block or changing the
 * calculators clears planned_, which marks the stored plans as out of date.
 */
#include "presentation/anim/helper_bone_manager_abstract.h"

#include <cstring>
#include <utility>

#include "presentation/anim/anim_status.h"
#include "presentation/anim/block_words.h"
#include "presentation/anim/maincalc_abstract.h"
#include "presentation/anim/maincalc_rotate_aim.h"
#include "presentation/anim/maincalc_rotate_interp.h"
#include "presentation/anim/maincalc_rotate_offset.h"

namespace kvAnimation {
namespace {

using namespace anim_status;
using block_words::byteSwapped;

constexpr uint64_t kHeaderSize = 0x20;
constexpr uint32_t kHeaderWords = 8;
constexpr uint64_t kHeadSize = 8;  // size word and one more, ahead of a section, record or table
constexpr uint64_t kRecordTail = 8;
constexpr uint64_t kNodeFields = 12;
constexpr uint64_t kInputBlock = 8 + 4 * CMaincalcAbstract::kInputCount;
constexpr uint64_t kOutputHead = 16;
constexpr uint32_t kReversedMagic = 0x2042484E;

// The parameter bytes a calculator reads; none for an id that names no calculator.
uint64_t parameterSize(uint32_t calculator) {
    switch (calculator) {
        case CMaincalcRotateAim::kId:
            return CMaincalcRotateAim::kParameterSize;
        case CMaincalcRotateInterp::kId:
            return CMaincalcRotateInterp::kParameterSize;
        case CMaincalcRotateOffset::kId:
            return CMaincalcRotateOffset::kParameterSize;
        // Such a node is still accepted: checkNode then asks only for the 8 bytes ahead of the
        // parameters.
        default:
            return 0;
    }
}

// Bounds-checked words of a block in its own byte order.
class Reader {
public:
    Reader(const uint8_t* bytes, uint64_t size, bool reversed)
        : bytes_(bytes), size_(size), reversed_(reversed) {}
    // Subtracting instead of adding keeps a huge length from wrapping around. For size 100, at 96
    // and length 8, the test is 8 <= 4, which fails.
    bool contains(uint64_t at, uint64_t length) const { return at <= size_ && length <= size_ - at; }
    // Does no check of its own; the range must have passed contains or a test derived from it.
    uint32_t word(uint64_t at) const {
        const uint32_t w = block_words::load(bytes_ + at);
        return reversed_ ? byteSwapped(w) : w;
    }

private:
    const uint8_t* bytes_;
    uint64_t size_;
    bool reversed_;
};

// Byte offsets from the start of the block, filled in only when the whole check succeeds.
struct Layout {
    uint64_t section = 0;
    uint64_t table = 0;
    uint32_t idCount = 0;
};

bool descriptorValid(uint32_t descriptor, uint32_t idCount) {
    // The upper half is the kind and the lower half the index: 0x00010005 is kind 1, index 5.
    const uint32_t kind = descriptor >> 16;
    const uint32_t index = descriptor & 0xFFFFu;
    if (kind == CHelperBoneManagerAbstract::kDescriptorBone) return index < idCount;
    if (kind == CHelperBoneManagerAbstract::kDescriptorRegister) {
        return index <
               CHelperBoneManagerAbstract::kRegisterCount + CHelperBoneManagerAbstract::kSecondRegisterCount;
    }
    // Other kinds refer to nothing in the block, and planNode leaves them out of the live inputs.
    return true;
}

// One node body of bodySize bytes at p: every block it points to lies inside it, every descriptor
// names something that exists.
bool checkNode(const Reader& reader, uint64_t p, uint64_t bodySize, uint32_t idCount) {
    // Blocks sit on word boundaries of the body: a conversion turns whole words, so a word read
    // across two of them would change under it.
    auto inBody = [&](uint64_t offset, uint64_t length) {
        return offset % 4 == 0 && offset <= bodySize && length <= bodySize - offset;
    };
    if (!inBody(0, kNodeFields)) return false;
    // The node is a chain in which each offset is relative to the part that holds it: a first word
    // of 12 puts q at 12, and a 24 stored there puts r at 36. Each part is tested before a word is
    // read from it, and the 64-bit sums cannot wrap.
    const uint64_t q = reader.word(p);
    if (!inBody(q, 8 + parameterSize(reader.word(p + 8)))) return false;
    const uint64_t r = q + reader.word(p + q);
    if (!inBody(r, kInputBlock)) return false;
    for (uint32_t i = 0; i < CMaincalcAbstract::kInputCount; ++i) {
        if (!descriptorValid(reader.word(p + r + 8 + 4 * i), idCount)) return false;
    }
    const uint64_t s = r + reader.word(p + r);
    if (!inBody(s, kOutputHead)) return false;
    const uint64_t targets = s + 8 + reader.word(p + s);
    // Added in 64 bits, since two counts of 0x80000000 would sum to 0 in 32 bits and pass as an
    // empty list.
    const uint64_t count = uint64_t{reader.word(p + s + 8)} + reader.word(p + s + 12);
    if (!inBody(targets, 4 * count)) return false;
    for (uint64_t i = 0; i < count; ++i) {
        if (!descriptorValid(reader.word(p + targets + 4 * i), idCount)) return false;
    }
    return true;
}

bool checkLayout(const Reader& reader, Layout* layout) {
    if (!reader.contains(0, kHeaderSize)) return false;
    // The stored offset counts from byte 4, so 0x1C is the smallest that clears the 0x20-byte
    // header.
    const uint64_t section = uint64_t{reader.word(4)} + 4;
    if (section < kHeaderSize || !reader.contains(section, kHeadSize)) return false;
    const uint64_t table = section + reader.word(section);
    if (table < section + kHeadSize || !reader.contains(table, kHeadSize)) return false;
    const uint32_t tableSize = reader.word(table);
    if (tableSize < kHeadSize + kRecordTail || tableSize % 4 != 0) return false;
    if (!reader.contains(table + kHeadSize, tableSize - kHeadSize - kRecordTail)) return false;
    // The size covers the 8-byte head and an 8-byte tail besides the ids: 40 gives (40 - 16) / 4 =
    // 6 ids. The tail is counted but not required to lie inside the block.
    const uint32_t idCount = (tableSize - 16) / 4;

    // Records lie back to back in the section, each at least a node long, and one ends the list.
    for (uint64_t record = section + kHeadSize;;) {
        // The ending record needs room ahead of the table too, so a list without one fails here
        // instead of running into the ids.
        if (record + kHeadSize > table) return false;
        const uint32_t size = reader.word(record);
        if (size == 0) break;
        // The smallest record is 8 + 8 + 12 = 28 bytes. A minimum above zero also guarantees that
        // this walk and the later ones move forward.
        if (size % 4 != 0 || size < kHeadSize + kRecordTail + kNodeFields || record + size > table)
            return false;
        if (!checkNode(reader, record + kHeadSize, size - kHeadSize - kRecordTail, idCount)) return false;
        record += size;
    }
    layout->section = section;
    layout->table = table;
    layout->idCount = idCount;
    return true;
}

// Needs a layout that checkLayout accepted, because it follows the sizes unchecked. The magic is
// turned along with the header, so loading the same block again takes the native path.
void convertByteOrder(uint8_t* block, const Layout& layout) {
    block_words::reverse(block, kHeaderWords);
    block_words::reverse(block + layout.section, 2);
    for (uint8_t* record = block + layout.section + kHeadSize;;) {
        // The head is turned first so that the size reads natively below. A 28-byte record then
        // has (28 - 16) / 4 = 3 body words turned, and its 8-byte tail keeps the stored order.
        block_words::reverse(record, 2);
        const uint32_t size = block_words::load(record);
        if (size == 0) break;
        block_words::reverse(record + kHeadSize, (size - kHeadSize - kRecordTail) / 4);
        record += size;
    }
    block_words::reverse(block + layout.table, 2);
    block_words::reverse(block + layout.table + kHeadSize, layout.idCount);
}

}  // namespace

void CHelperBoneManagerAbstract::addCalculator(CMaincalcAbstract* calculator) {
    // Once the list is full, a further calculator is not added.
    if (calculatorCount_ < kMaxCalculators) calculators_[calculatorCount_++] = calculator;
    planned_ = false;
}

void CHelperBoneManagerAbstract::declareCalculators() {
    for (uint32_t i = 0; i < calculatorCount_; ++i) calculators_[i]->declare();
    // Plans copy the calculators' input and output types, so those made before the declarations
    // have to be made again.
    planned_ = false;
}

uint32_t CHelperBoneManagerAbstract::getId(uint32_t k) const {
    return k < idCount_ ? block_words::load(idTable_ + 4 * uint64_t{k}) : 0;
}

uint32_t CHelperBoneManagerAbstract::load(void* data, std::size_t size) {
    auto* block = static_cast<uint8_t*>(data);
    if (!block) return kBadArgument;
    if (size < 4) return kCorruptBlock;
    const uint32_t magic = block_words::load(block);
    if (magic != kMagic && magic != kReversedMagic) return kHelperBadMagic;
    const Reader reader(block, size, magic == kReversedMagic);
    Layout layout;
    // Nothing has been written up to here: a rejected block keeps its bytes and the manager keeps
    // the block it had.
    if (!checkLayout(reader, &layout)) return kCorruptBlock;
    if (magic == kReversedMagic) convertByteOrder(block, layout);

    block_ = block;
    blockSize_ = size;
    firstNode_ = block + layout.section + kHeadSize;
    idTable_ = block + layout.table + kHeadSize;
    idCount_ = layout.idCount;
    planned_ = false;
    // Called last so that the hook sees the new block's fields.
    onLoaded();
    return kOk;
}

uint32_t CHelperBoneManagerAbstract::runNode(const uint8_t* p) {
    // A plan on the stack lets one node run without planNodes and leaves the stored plans alone.
    NodePlan plan;
    planNode(p, &plan);
    return runPlanned(*this, plan, nullptr);
}

void CHelperBoneManagerAbstract::planNodes() {
    plannedCount_ = 0;
    const uint8_t* record = firstNode_;
    for (; plannedCount_ < kMaxPlannedNodes; ++plannedCount_) {
        const uint32_t size = block_words::load(record);
        if (size == 0) break;
        planNode(record + kHeadSize, &plans_[plannedCount_]);
        // What is remembered at this index belongs to the node planned there before.
        memories_[plannedCount_].valid = false;
        record += size;
    }
    // Points at the ending record when all nodes fitted, otherwise at the first one beyond
    // kMaxPlannedNodes.
    firstUnplanned_ = record;
    planned_ = true;
}

void CHelperBoneManagerAbstract::planNode(const uint8_t* p, NodePlan* plan) const {
    *plan = NodePlan{};
    const uint32_t id = block_words::load(p + 8);
    CMaincalcAbstract* calculator = nullptr;
    // The first calculator added wins when two share an id.
    for (uint32_t i = 0; i < calculatorCount_ && !calculator; ++i) {
        if (calculators_[i]->getId() == id) calculator = calculators_[i];
    }
    // The plan stays in its reset state, without a calculator.
    if (!calculator) return;

    // The same chain as in checkNode, followed here without bounds tests; p must come from a
    // loaded block.
    const uint8_t* q = p + block_words::load(p);
    const uint8_t* r = q + block_words::load(q);
    const uint8_t* s = r + block_words::load(r);
    plan->calculator = calculator;
    plan->params = q + 8;
    for (uint32_t i = 0; i < kInputs; ++i) {
        const uint32_t descriptor = block_words::load(r + 8 + 4 * i);
        const uint32_t kind = descriptor >> 16;
        if (kind != kDescriptorBone && kind != kDescriptorRegister) continue;
        // Live inputs are packed to the front and remember their slot: with a bone in slot 0,
        // another kind in slot 1 and a register in slot 2, liveSlots starts 0, 2 and liveCount is
        // 2.
        const uint32_t j = plan->liveCount++;
        plan->liveSlots[j] = static_cast<uint8_t>(i);
        plan->liveComponents[j] = calculator->getInputType(i);
        plan->liveDescriptors[j] = descriptor;
    }
    plan->targets = s + 8 + block_words::load(s);
    // Both counts draw on the one target table, whose combined length checkNode tested.
    plan->targetCounts[0] = block_words::load(s + 8);
    plan->targetCounts[1] = block_words::load(s + 12);
    for (uint32_t o = 0; o < kOutputs; ++o) plan->outputComponents[o] = calculator->getOutputType(o);
    plan->remembers = calculator->isStateless();
}

}  // namespace kvAnimation
