/*
 * Turns loaded bytes into hit groups in one forward pass. createGroups hands the resource's bytes
 * to readGroups, which reads the group count, and readGroup then reads each header and its shape
 * records through one shared WordReader. wordsAfterCode decides how far the reader moves for a
 * shape and buildShape which class is made, so the two switches must agree on the codes. Groups
 * gather in a local vector and reach the handler only when the whole read succeeds. setResource
 * comes first; createGroups can then be called repeatedly until loading has ended.
 */
#include "combat/hit/human_hit_data_handler.h"

#include <array>
#include <bit>
#include <cmath>

#include "base/resource/data_file_container.h"
#include "combat/hit/hit_aabb.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_inverse_ellipse_pillar.h"
#include "combat/hit/hit_obb.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_soft_cylinder_y_aligned.h"
#include "combat/hit/hit_sphere.h"

namespace {

using kvAnimation::vgMatrix44;

// The longest record sets the size of ShapeRecord's array. A shape with more words must raise
// this, because readGroup fills the array up to wordsAfterCode without a check of its own.
constexpr uint32_t kMaxRecordWords = CHumanHitDataHandler::kSoftCylinderWords;

// The words a shape record takes after its code; none for a code that names no shape.
uint32_t wordsAfterCode(uint32_t code) {
    switch (code) {
        case CHitBase::kSphere:
            return CHumanHitDataHandler::kSphereWords;
        case CHitBase::kCylinderYAligned:
            return CHumanHitDataHandler::kCylinderWords;
        case CHitBase::kSoftCylinderYAligned:
            return CHumanHitDataHandler::kSoftCylinderWords;
        case CHitBase::kAABB:
        case CHitBase::kOBB:
            return CHumanHitDataHandler::kBoxWords;
        case CHitBase::kPlane:
            return CHumanHitDataHandler::kPlaneWords;
        case CHitBase::kInverseEllipsePillar:
            return CHumanHitDataHandler::kPillarWords;
        case CHitBase::kCapsule:
            return CHumanHitDataHandler::kCapsuleWords;
        default:
            return 0;
    }
}

// 32-bit words in the data's byte order, never past its end.
class WordReader {
public:
    WordReader(const uint8_t* data, uint64_t size) : view_(data, size) {}

    // Reads the first word and takes the byte order from its top byte.
    bool start(uint32_t& first) {
        if (!view_.readU32(0, first)) return false;
        // A count of 2 in the other byte order reads as 0x02000000; its top byte is 2, so it is
        // swapped back to 2 and every later word is swapped too. This needs real group counts to
        // stay below 2^24.
        swapped_ = (first >> 24) != 0;
        if (swapped_) first = swap(first);
        offset_ = sizeof(uint32_t);
        return true;
    }
    bool next(uint32_t& word) {
        if (!view_.readU32(offset_, word)) return false;
        if (swapped_) word = swap(word);
        offset_ += sizeof(uint32_t);
        return true;
    }
    // Counts whole words only: 10 bytes left give 2. The offset moves only after a successful
    // read, so the subtraction does not wrap below zero.
    uint64_t wordsLeft() const { return (view_.size() - offset_) / sizeof(uint32_t); }

private:
    static uint32_t swap(uint32_t word) { return __builtin_bswap32(word); }

    vesk::DataFileView view_;
    uint64_t offset_ = 0;
    bool swapped_ = false;
};

// One shape record's words after its code.
struct ShapeRecord {
    std::array<uint32_t, kMaxRecordWords> words{};

    // The reader has already swapped the word as an integer, so its bits can be taken as a float
    // unchanged.
    float f(uint32_t i) const { return std::bit_cast<float>(words[i]); }
    uint32_t u(uint32_t i) const { return words[i]; }
    // The offset from the bone: the first three words.
    vgMatrix44 placement() const {
        // Only the translation row is written; the other entries keep what the matrix's default
        // constructor gives them.
        vgMatrix44 m;
        m.m[3][0] = f(0);
        m.m[3][1] = f(1);
        m.m[3][2] = f(2);
        return m;
    }
};

std::unique_ptr<CHitBase> buildSphere(const ShapeRecord& r) {
    auto shape = std::make_unique<CHitSphere>();
    const vgMatrix44 local = r.placement();
    shape->setLocalMatrix(local);
    shape->setDrawMatrix(local);
    shape->setRadius(r.f(3));
    // The data holds a bone index but no bone object, so the pointer is null.
    shape->setBone(nullptr, r.u(4));
    return shape;
}

std::unique_ptr<CHitBase> buildCylinder(const ShapeRecord& r) {
    auto shape = std::make_unique<CHitCylinderYAligned>();
    const vgMatrix44 local = r.placement();
    shape->setLocalMatrix(local);
    shape->setDrawMatrix(local);
    shape->setRadius(r.f(3));
    shape->setHeight(r.f(4));
    shape->setBone(nullptr, r.u(5));
    return shape;
}

std::unique_ptr<CHitBase> buildSoftCylinder(const ShapeRecord& r) {
    auto shape = std::make_unique<CHitSoftCylinderYAligned>();
    const vgMatrix44 local = r.placement();
    shape->setLocalMatrix(local);
    shape->setDrawMatrix(local);
    shape->setRadius(r.f(3));
    shape->setHeight(r.f(4));
    shape->setSecondRadius(r.f(5));
    shape->setSoftValue(r.f(6));
    shape->setBone(nullptr, r.u(7));
    return shape;
}

// Serves both box classes, whose records share one layout; Box must offer the setters used here.
template <class Box>
std::unique_ptr<CHitBase> buildBox(const ShapeRecord& r) {
    auto shape = std::make_unique<Box>();
    const vgMatrix44 local = r.placement();
    shape->setLocalMatrix(local);
    shape->setDrawMatrix(local);
    shape->setSize(r.f(3), r.f(4), r.f(5));
    shape->setBoneIndex(r.u(6));
    return shape;
}

std::unique_ptr<CHitBase> buildPlane(const ShapeRecord& r) {
    auto shape = std::make_unique<CHitPlane>();
    shape->setLocalMatrix(r.placement());
    shape->setNormal(r.f(3), r.f(4), r.f(5));
    shape->setBoneIndex(r.u(6));
    return shape;
}

// Turned about the vertical by its angle (radians); it has no bone word and keeps bone 0.
std::unique_ptr<CHitBase> buildPillar(const ShapeRecord& r) {
    auto shape = std::make_unique<CHitInverseEllipsePillar>();
    vgMatrix44 local = r.placement();
    const float c = std::cos(r.f(5));
    const float s = std::sin(r.f(5));
    // An angle of pi/2 gives c = 0 and s = 1 (nearly), so row 0 becomes (0, 0, -1) and row 2
    // becomes (1, 0, 0): the x radius then lies along the parent's z axis.
    local.m[0][0] = c;
    local.m[0][2] = -s;
    local.m[2][0] = s;
    local.m[2][2] = c;
    shape->setLocalMatrix(local);
    shape->setRadii(r.f(3), r.f(4));
    return shape;
}

std::unique_ptr<CHitBase> buildCapsule(const ShapeRecord& r) {
    auto shape = std::make_unique<CHitCapsule>();
    shape->setLocalMatrix(r.placement());
    shape->setRadius(r.f(3));
    shape->setHeight(r.f(4));
    shape->setBone(nullptr, r.u(5));
    return shape;
}

// A code added here but not to wordsAfterCode would be built from a record of zeros, and its words
// would be read as further codes.
std::unique_ptr<CHitBase> buildShape(uint32_t code, const ShapeRecord& r) {
    switch (code) {
        case CHitBase::kSphere:
            return buildSphere(r);
        case CHitBase::kCylinderYAligned:
            return buildCylinder(r);
        case CHitBase::kSoftCylinderYAligned:
            return buildSoftCylinder(r);
        case CHitBase::kAABB:
            return buildBox<CHitAABB>(r);
        case CHitBase::kOBB:
            return buildBox<CHitOBB>(r);
        case CHitBase::kPlane:
            return buildPlane(r);
        case CHitBase::kInverseEllipsePillar:
            return buildPillar(r);
        case CHitBase::kCapsule:
            return buildCapsule(r);
        default:
            return nullptr;
    }
}

// Counts are bounded by what the rest of the data can hold before anything is built, so a damaged
// count neither runs long nor allocates for records that are not there.
bool readGroup(WordReader& in, std::vector<std::unique_ptr<CHitGroup>>& out) {
    uint32_t id = 0, type = 0, shapeCount = 0;
    if (!in.next(id) || !in.next(type) || !in.next(shapeCount)) return false;
    // Each shape takes at least its code word, so 10 words left can hold at most 10 shapes.
    if (shapeCount > in.wordsLeft()) return false;
    auto group = std::make_unique<CHitGroup>(true);
    // The cast keeps the bit pattern: 0xFFFFFFFF becomes -1.
    group->setId(static_cast<int32_t>(id));
    group->setType(static_cast<int32_t>(type));
    for (uint32_t s = 0; s < shapeCount; ++s) {
        uint32_t code = 0;
        if (!in.next(code)) return false;
        ShapeRecord record;
        const uint32_t words = wordsAfterCode(code);
        for (uint32_t w = 0; w < words; ++w) {
            // One short record fails the whole read; the unfinished group is freed by its
            // unique_ptr on return.
            if (!in.next(record.words[w])) return false;
        }
        // A code that names no shape adds nothing: the following word is the next code.
        if (std::unique_ptr<CHitBase> shape = buildShape(code, record)) group->addShape(shape.release());
    }
    out.push_back(std::move(group));
    return true;
}

bool readGroups(const uint8_t* data, uint64_t size, std::vector<std::unique_ptr<CHitGroup>>& out) {
    WordReader in(data, size);
    uint32_t groupCount = 0;
    if (!in.start(groupCount)) return false;
    // Dividing the words left, instead of multiplying the count, cannot overflow: 10 words left
    // allow 10 / 3 = 3 headers. A count of 0 passes and gives a successful read with no groups.
    if (groupCount > in.wordsLeft() / CHumanHitDataHandler::kGroupHeaderWords) return false;
    out.reserve(groupCount);
    for (uint32_t g = 0; g < groupCount; ++g) {
        if (!readGroup(in, out)) return false;
    }
    return true;
}

}  // namespace

// Defined here and not in the header, where CHitGroup is only declared: destroying the vector of
// unique_ptr needs the complete type.
CHumanHitDataHandler::CHumanHitDataHandler() = default;

CHumanHitDataHandler::~CHumanHitDataHandler() {
    dropGroups();
}

void CHumanHitDataHandler::setResource(const HumanHitDataResourceHandle& handle) {
    if (handle.get() == handle_.get()) return;
    handle_ = handle;
    dropGroups();
    // Both flags belong to the old data. Left set, built_ would make createGroups report success
    // with no groups, and refused_ would keep it from reading the new resource.
    built_ = 0;
    refused_ = 0;
    const uint32_t state = handle_.getStatus();
    // Pending means a request under way: a resource not yet requested, already loaded or failed
    // gives 0. The flag is not refreshed by polling; createGroups clears it when it finds that
    // loading has ended.
    loadPending_ = handle_ && state != vesk::ResourceData::kNotRequested &&
                           state != vesk::ResourceData::kLoaded && state != vesk::ResourceData::kFailed
                       ? 1
                       : 0;
}

bool CHumanHitDataHandler::createGroups() {
    if (built_) return true;
    const uint32_t state = handle_.getStatus();
    if (!handle_ || (state != vesk::ResourceData::kLoaded && state != vesk::ResourceData::kFailed))
        return false;
    // A failed load gets this far as well, so it stops counting as pending even though no groups
    // may follow.
    loadPending_ = 0;
    const uint8_t* data = handle_->getData();
    // Refused data stays refused, so repeated calls do not parse the same bytes again; only a
    // different resource clears the flag.
    if (!data || refused_) return false;
    std::vector<std::unique_ptr<CHitGroup>> groups;
    if (!readGroups(data, handle_->getSize(), groups)) {
        refused_ = 1;
        return false;
    }
    groups_ = std::move(groups);
    built_ = 1;
    return true;
}

CHitGroup* CHumanHitDataHandler::getGroup(uint32_t i) const {
    return i < groups_.size() ? groups_[i].get() : nullptr;
}

void CHumanHitDataHandler::dropGroups() {
    groups_.clear();
}
