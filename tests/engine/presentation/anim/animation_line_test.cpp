/*
 * Plays small generated animation blocks on a CAnimationLine, a ring of blended entries, and
 * checks the pose and root motion that come out. The path is the same in most cases: animation()
 * writes a block, keep() holds its bytes, play() queues it, the advance calls move frame time and
 * fades, and evaluate() fills pose_, which result() reads. The Line fixture supplies the skeleton,
 * a line that is already set up and a pose, while many tests loop over a table of cases and call
 * setup again to start each one empty. Blocks must outlive the entries that read them. The later
 * tests pass a content id to play, which lets the line keep samples between evaluations.
 */
#include "presentation/anim/animation_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/sys/heap_allocator.h"
#include "model_bone_data_fixture.h"
#include "presentation/anim/animation_sampler.h"
#include "presentation/anim/blend_fade.h"
#include "presentation/anim/blender_animation.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/mirror_table.h"
#include "presentation/anim/pose.h"
#include "tools/datatool/omo_writer.h"

namespace {

using anim_test::body;
using anim_test::BuiltBoneData;
using datatool::OmoValue;
using kvAnimation::BlendFade;
using kvAnimation::CAnimationLine;
using kvAnimation::CBlenderAnimation;
using kvAnimation::CModelBoneData;
using kvAnimation::CPose;
using kvAnimation::PoseEntry;
using kvAnimation::vgMatrix44;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;
namespace status = kvAnimation::line_status;

// The body skeleton: 9 bones, 7 of them in group 0; bone i has id 100 + i.
constexpr uint32_t kBones = 9;
// Bones 0 to 6 form group 0. SetUp checks this number against the skeleton, so a change to body()
// that breaks it fails there first.
constexpr uint32_t kGroup0 = 7;
constexpr uint32_t kRootBone = 0;
constexpr uint32_t kSpine = 1;
constexpr uint32_t kHead = 2;
constexpr uint32_t kArm = 3;
constexpr uint32_t kHand = 4;  // bind scale 2
// Index 7 lies outside group 0, so evaluating an empty line leaves this bone alone. It also
// belongs to the arm's subtree, which the mask test relies on.
constexpr uint32_t kHelper = 7;
// Ids run from 100 to 108, so no bone carries this one.
constexpr uint32_t kUnknownId = 999;

// Ids and indices never coincide, so code that takes one for the other fails to find its bone. The
// spine, index 1, has id 101.
constexpr uint32_t idOf(uint32_t bone) {
    return 100 + bone;
}

// One animated bone of a generated block. It becomes one track, and an empty list leaves that
// component out of the track.
struct Channel {
    uint32_t id;
    std::vector<OmoValue> translation;  // empty: no translation
    std::vector<OmoValue> rotation;     // empty: no rotation
};

// Translation (start + step·f, y, 0) at frame f.
std::vector<OmoValue> movingX(uint32_t frames, float start, float step, float y = 0.0f) {
    // movingX(3, 2, 1) gives x 2, 3, 4. With a step of 0 the value is the same on each frame,
    // which makes a result independent of the time reached.
    std::vector<OmoValue> out;
    for (uint32_t f = 0; f < frames; ++f)
        out.push_back({start + step * static_cast<float>(f), y, 0.0f, 1.0f});
    return out;
}

// Takes the full angle and halves it for the quaternion: a quarter turn gives z and w of about
// 0.7071.
OmoValue aboutZ(float angle) {
    return {0.0f, 0.0f, std::sin(angle / 2), std::cos(angle / 2)};
}

// Tracks appear in the block in the order of the channels, so channel i is track i for getMapEntry
// and setMapEntry. Present components are written with encoding 0.
std::vector<uint8_t> animation(uint32_t frames, const std::vector<Channel>& channels,
                               uint16_t scaleMode = 0) {
    datatool::OmoSource source;
    source.frameCount = frames;
    source.scaleMode = scaleMode;
    for (const Channel& channel : channels) {
        datatool::OmoTrack track;
        track.boneId = channel.id;
        if (!channel.translation.empty())
            track.components[datatool::kOmoTranslation] = datatool::OmoChannel{0, channel.translation};
        if (!channel.rotation.empty())
            track.components[datatool::kOmoRotation] = datatool::OmoChannel{0, channel.rotation};
        source.tracks.push_back(track);
    }
    return datatool::writeOmo(source);
}

// Linear from start to target over duration.
BlendFade fadeOver(float duration, uint32_t curve = kvAnimation::kFadeLinear) {
    // The third value is the duration, the fifth the target weight and the last the current
    // weight. A linear fade over 10 has weight 0.1 after a step of 1 and 0.5 after five such
    // steps.
    return {curve, 0.0f, duration, 0.0f, 1.0f, 0.0f};
}

// x, y and z may be off by 1e-5, but w has to be exactly 1: blending must not let it drift.
void expectVector(const vgVector& v, float x, float y, float z, const std::string& what) {
    EXPECT_NEAR(v.x, x, 1e-5f) << what;
    EXPECT_NEAR(v.y, y, 1e-5f) << what;
    EXPECT_NEAR(v.z, z, 1e-5f) << what;
    EXPECT_EQ(v.w, 1.0f) << what;
}

bool finite(const PoseEntry& e) {
    // The w of translation and scale is left out; the four rotation values are all included.
    const float values[] = {e.translation.x, e.translation.y, e.translation.z, e.rotation.x, e.rotation.y,
                            e.rotation.z,    e.rotation.w,    e.scale.x,       e.scale.y,    e.scale.z};
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// Builds on the heap fixture: its SetUp has to run first and its TearDown last, because the line
// and the pose take their memory from the library heap.
class Line : public anim_test::LibraryHeapTest {
protected:
    // A view of bytes held elsewhere, usually in blocks_. It does not own them.
    struct Block {
        uint8_t* data;
        std::size_t size;
    };

    void SetUp() override {
        LibraryHeapTest::SetUp();
        data_ = std::make_unique<BuiltBoneData>(body());
        // The expected values in the tests count on this split of the skeleton, so a mismatch
        // stops the case before it can mislead.
        ASSERT_EQ(data_->get()->getGroupBoneCount(0), kGroup0);
        // The line is an optional so that it is constructed here, with the heap in place. One
        // constructed without heap room has no slots.
        line_.emplace();
        ASSERT_EQ(line_->setup(data_->get(), CAnimationLine::kDefaultMaxEntries, kBones), status::kOk);
        ASSERT_EQ(pose_.setup(kBones, data_->get()), status::kOk);
    }
    void TearDown() override {
        // The line and the pose were set up with the bone data, so they go before it, and all of
        // them go before the heap. The pose is released by hand because it is a plain member,
        // destroyed only after TearDown.
        line_.reset();
        pose_.release();
        data_.reset();
        LibraryHeapTest::TearDown();
    }

    // The bytes stay for the whole case: entries read them in place.
    Block keep(std::vector<uint8_t> bytes) {
        // The pointer is taken after the vector has reached its final place. Adding to the end of
        // a deque does not move the elements already in it, so earlier Blocks stay valid.
        blocks_.push_back(std::move(bytes));
        return {blocks_.back().data(), blocks_.back().size()};
    }
    // The spine at (x, 1, 0) on every one of frames frames.
    Block spineAt(float x, uint32_t frames = 10) {
        // The spine's bind pose is (0, 1, 0), so y is the same with or without the animation and x
        // alone shows how much of it comes through.
        return keep(animation(frames, {{idOf(kSpine), movingX(frames, x, 0.0f, 1.0f), {}}}));
    }
    // The root moving along x by step a frame from start.
    Block rootMoving(float start, float step, uint32_t frames = 10) {
        // rootMoving(1, 3) puts the root at 1, 4, 7 and so on: 1 + 3f at frame f.
        return keep(animation(frames, {{idOf(kRootBone), movingX(frames, start, step), {}}}));
    }
    // The parameters are ordered by how often tests set them, not as in CAnimationLine::play. No
    // content id is passed, so entries played this way keep no samples; tests of kept samples call
    // the line directly.
    uint32_t play(Block block, const BlendFade& fade = {}, uint32_t options = 0, float start = 0.0f,
                  bool dropOlder = false, uint32_t additive = 0) {
        return line_->play(block.data, block.size, fade, dropOlder, additive, options, start);
    }
    const CModelBoneData* bones() const { return data_->get(); }
    // Shows the last evaluation; call evaluate or evaluateRange before reading it.
    const PoseEntry& result(uint32_t bone) const { return pose_.getEntries()[bone]; }
    // The matrix holds its translation in row 3, so this is the x of the root's motion.
    float rootMotionX() const { return line_->getRootTransform().m[3][0]; }
    // Marks every bone of the pose so that untouched bones can be told apart.
    void fillPose(float value) {
        for (uint32_t i = 0; i < kBones; ++i) pose_.getEntries()[i].translation = {value, value, value, 1.0f};
    }

    std::unique_ptr<BuiltBoneData> data_;
    std::optional<CAnimationLine> line_;
    CPose pose_;
    std::deque<std::vector<uint8_t>> blocks_;
};

// ---- set-up

TEST_F(Line, SetupRefusesBadArgumentsAndKeepsTheLine) {
    // A lambda run on the spot changes the version of a copy of the body, which yields bone data
    // that loads as an object but cannot be used.
    std::vector<uint8_t> oldVersion = datatool::writeBoneData([] {
        auto source = body();
        source.version = 0x00010001;
        return source;
    }());
    const CModelBoneData unusable(oldVersion.data(), oldVersion.size());
    struct Case {
        const char* what;
        const CModelBoneData* boneData;
        uint32_t maxEntries;
        int32_t boneCount;
    };
    // The last row asks for the largest uint32_t of entries. A line needs one slot more than its
    // entries, and that sum would wrap to 0.
    const Case cases[] = {
        {"no bone data", nullptr, 5, kBones},
        {"unusable bone data", &unusable, 5, kBones},
        {"no entries", bones(), 0, kBones},
        {"no bones", bones(), 5, 0},
        {"more bones than the skeleton", bones(), 5, kBones + 1},
        {"negative bone count", bones(), 5, -2},
        {"entries without a free slot", bones(), std::numeric_limits<uint32_t>::max(), kBones},
    };
    // Something has to be playing, so that the checks can tell a refused setup from one that
    // cleared the queue before it failed.
    ASSERT_EQ(play(spineAt(2)), status::kOk);
    for (const Case& c : cases) {
        EXPECT_EQ(line_->setup(c.boneData, c.maxEntries, c.boneCount), status::kBadArgument) << c.what;
        EXPECT_EQ(line_->getEntryCount(), 1u) << c.what;
        EXPECT_EQ(line_->getBoneData(), bones()) << c.what;
        EXPECT_EQ(line_->getBoneCount(), kBones) << c.what;
        EXPECT_EQ(line_->getSlotCount(), CAnimationLine::kDefaultMaxEntries + 1) << c.what;
    }
    // Counts alone could match by chance; the old entry must still produce its pose after all the
    // refusals.
    EXPECT_EQ(line_->evaluate(pose_), status::kOk);
    expectVector(result(kSpine).translation, 2, 1, 0, "still playing");
}

TEST_F(Line, SetupStartsOver) {
    // An entry and a set of changed settings come first, so that each default checked below has
    // something to undo.
    ASSERT_EQ(play(spineAt(2)), status::kOk);
    line_->setFrameSpeed(3);
    line_->setRootScale(2);
    line_->setDropCovered(true);
    line_->setEnabled(false);
    line_->advance(CAnimationLine::kAllEntries, 0.5f);

    // kGroup0Bones takes the count from the bone data, 7 here, in place of a number given by the
    // caller.
    ASSERT_EQ(line_->setup(bones(), 2, CAnimationLine::kGroup0Bones), status::kOk);
    EXPECT_TRUE(line_->isEmpty());
    EXPECT_EQ(line_->getBoneCount(), kGroup0);
    EXPECT_EQ(line_->getMaxEntries(), 2u);
    EXPECT_EQ(line_->getSlotCount(), 3u);
    EXPECT_EQ(line_->getFrameSpeed(), 1.0f);
    EXPECT_EQ(line_->getRootScale(), 1.0f);
    EXPECT_EQ(line_->getLastFrameDelta(), 1.0f);
    EXPECT_FALSE(line_->getDropCovered());
    EXPECT_TRUE(line_->isEnabled());
    // The slots are checked one by one, including the spare, because a later play can land in any
    // of them with a pose of the new size.
    for (uint32_t slot = 0; slot < line_->getSlotCount(); ++slot) {
        EXPECT_EQ(line_->getSlot(slot)->getPose().getCount(), kGroup0) << slot;
    }
}

TEST_F(Line, SetupThatRunsOutOfHeapKeepsTheLine) {
    KV::IHeapAllocator* heap = kvAnimation::getHeap();
    // Measured outside the inner scope, so that the comparison at the end runs after the line has
    // been destroyed.
    const std::size_t freeBefore = heap->getFreeSize();
    {
        CAnimationLine line;
        ASSERT_EQ(line.setup(bones(), 2, kBones), status::kOk);
        const Block block = spineAt(2);
        ASSERT_EQ(line.play(block.data, block.size, {}, false, 0, 0, 0), status::kOk);
        // Ever more room until the set-up fits, so that each of its allocations fails in turn.
        uint32_t outcome = status::kNoMemory;
        // Starts with too little room and adds 32 bytes a round, so the failure moves from the
        // first allocation of setup to later ones. The 64 KiB limit ends the loop if setup never
        // fits, and the assertion after it then fails.
        for (std::size_t room = 32; outcome == status::kNoMemory && room < 64 * 1024; room += 32) {
            // The order matters: reserve the room, let HeapExhaustion take what is left, then free
            // the reserve. Setup finds about that much memory and no more. The exhaustion ends
            // with the round, so the next one can reserve again.
            void* reserved = kvAnimation::allocate(room, kvAnimation::kAllocationAlignment);
            ASSERT_NE(reserved, nullptr);
            anim_test::HeapExhaustion full;
            kvAnimation::free(reserved);
            outcome = line.setup(bones(), 4, kBones);
            // Leaves before the checks below, which describe the old line and no longer hold once
            // setup has succeeded.
            if (outcome != status::kNoMemory) break;
            // A failed setup must leave the line of 2 entries, with its one entry queued and its 3
            // slots. It may therefore not give up the old memory before it has the new.
            EXPECT_EQ(line.getMaxEntries(), 2u) << room;
            EXPECT_EQ(line.getEntryCount(), 1u) << room;
            EXPECT_EQ(line.getSlotCount(), 3u) << room;
        }
        ASSERT_EQ(outcome, status::kOk);
        EXPECT_EQ(line.getSlotCount(), 5u);
        // The successful setup emptied the queue, so the block is played again to show that the
        // new slots work.
        ASSERT_EQ(line.play(block.data, block.size, {}, false, 0, 0, 0), status::kOk);
        ASSERT_EQ(line.evaluate(pose_), status::kOk);
        expectVector(result(kSpine).translation, 2, 1, 0, "spine");
    }
    // The failed attempts gave back everything they took.
    EXPECT_EQ(heap->getFreeSize(), freeBefore);
}

TEST_F(Line, LineBuiltWithoutHeapRoomIsEmptyUntilSetUp) {
    std::optional<CAnimationLine> line;
    {
        // Covers construction alone. The heap has room again by the time setup is called.
        anim_test::HeapExhaustion full;
        line.emplace();
    }
    EXPECT_EQ(line->getSlotCount(), 0u);
    EXPECT_TRUE(line->isEmpty());
    Block block = spineAt(1);
    // play reports a line that was not set up, while evaluate and pop treat it as an empty one.
    EXPECT_EQ(line->play(block.data, block.size, {}, false, 0, 0, 0), status::kNotSetUp);
    EXPECT_EQ(line->evaluate(pose_), status::kEmpty);
    EXPECT_EQ(line->pop(), status::kEmpty);
    // Neither call has a slot to work on; both must simply do nothing.
    line->advance(CAnimationLine::kAllEntries, 1);
    line->setMaskAllEntries(3);
    ASSERT_EQ(line->setup(bones(), 2, kBones), status::kOk);
    EXPECT_EQ(line->play(block.data, block.size, {}, false, 0, 0, 0), status::kOk);
}

TEST_F(Line, EveryBlockGoesBackToTheHeap) {
    KV::IHeapAllocator* heap = kvAnimation::getHeap();
    const std::size_t freeBefore = heap->getFreeSize();
    {
        CAnimationLine line;
        ASSERT_EQ(line.setup(bones(), 3, kBones), status::kOk);
        const kvAnimation::MirrorPairEntry pair{kvAnimation::kMirrorAxisX, kvAnimation::kMirrorTranslation, 3,
                                                5};
        Block block = spineAt(1);
        // Five plays on three entries drop two through the full ring; then a pop, a clear, and more
        // entries left queued when the line goes.
        for (int i = 0; i < 8; ++i) {
            // The queue holds 3 after five plays; the pop and the sixth play leave 3 again; the
            // clear and the last two plays leave 2. The setup below thus meets two live entries,
            // and the play after it leaves one for the destructor.
            if (i == 5) {
                ASSERT_EQ(line.pop(), status::kOk);
            }
            if (i == 6) line.clear();
            ASSERT_EQ(line.play(block.data, block.size, fadeOver(4), false, 0, 0, 0), status::kOk) << i;
            // The table comes from the library heap and the entry's pose takes charge of it. Each
            // way an entry can leave the queue has to free it, or the free size at the end comes
            // out lower.
            line.getNewestEntry()->getPose().attachMirrorTable(
                kvAnimation::createMirrorTable(nullptr, 0, &pair, 1));
        }
        ASSERT_EQ(line.setup(bones(), 4, kBones), status::kOk);
        ASSERT_EQ(line.play(block.data, block.size, {}, false, 0, 0, 0), status::kOk);
    }
    EXPECT_EQ(heap->getFreeSize(), freeBefore);
}

// ---- play

TEST_F(Line, PlayThatFailsLeavesTheQueue) {
    ASSERT_EQ(play(spineAt(2, 4)), status::kOk);
    // Set up for 2 bones, so that a block with three tracks has more than it can map.
    CAnimationLine small;
    ASSERT_EQ(small.setup(bones(), 5, 2), status::kOk);
    CAnimationLine notSetUp;
    std::vector<uint8_t> cut = animation(4, {{idOf(kSpine), movingX(4, 0, 1), {}}});
    // One byte short is enough for the block to be refused.
    cut.resize(cut.size() - 1);
    std::vector<uint8_t> threeTracks = animation(4, {{idOf(kRootBone), movingX(4, 0, 1), {}},
                                                     {idOf(kSpine), movingX(4, 0, 1), {}},
                                                     {idOf(kHead), movingX(4, 0, 1), {}}});
    const Block good = spineAt(5, 7);
    struct Case {
        const char* what;
        CAnimationLine* line;
        Block block;
        uint32_t status;
    };
    // The status of a block that fails to attach is passed on as it is, from animstatus and not
    // from line_status.
    const Case cases[] = {
        {"no block", &*line_, {nullptr, 0}, status::kBadArgument},
        {"line not set up", &notSetUp, good, status::kNotSetUp},
        {"block cut short", &*line_, {cut.data(), cut.size()}, kvAnimation::animstatus::kCorruptBlock},
        {"more tracks than bones", &small, {threeTracks.data(), threeTracks.size()}, status::kTooManyTracks},
    };
    for (const Case& c : cases) {
        const uint32_t before = c.line->getEntryCount();
        EXPECT_EQ(c.line->play(c.block.data, c.block.size, {}, false, 0, 0, 0), c.status) << c.what;
        EXPECT_EQ(c.line->getEntryCount(), before) << c.what;
    }
    // The first animation has 4 frames and the good block 7, so the frame count tells that the old
    // entry is still the newest.
    EXPECT_EQ(line_->getNewestEntry()->getSampler().getFrameCount(), 4u);
}

TEST_F(Line, PlayBindsTracksByBoneIdAndTakesTheScaleMode) {
    const Block block = keep(animation(3,
                                       {{kUnknownId, movingX(3, 9, 0), {}},
                                        {idOf(kArm), movingX(3, 4, 1), {}},
                                        {idOf(kSpine), movingX(3, 2, 0, 1), {}}},
                                       2));
    ASSERT_EQ(play(block), status::kOk);
    // Tracks are bound by id, so their order need not follow the bones. The track with the unknown
    // id maps to kNoBone and moves nothing, and the play still succeeds.
    const kvAnimation::CAnimationSampler& sampler = line_->getNewestEntry()->getSampler();
    EXPECT_EQ(sampler.getMapEntry(0), CModelBoneData::kNoBone);
    EXPECT_EQ(sampler.getMapEntry(1), kArm);
    EXPECT_EQ(sampler.getMapEntry(2), kSpine);
    EXPECT_EQ(line_->getScaleMode(), 2u);
    // Marks the pose first: the head has no track, so its 7s must survive the evaluation.
    fillPose(7);
    EXPECT_EQ(line_->evaluate(pose_), status::kOk);
    expectVector(result(kSpine).translation, 2, 1, 0, "spine");
    expectVector(result(kArm).translation, 4, 0, 0, "arm");
    expectVector(result(kHead).translation, 7, 7, 7, "head, not animated");
}

TEST_F(Line, FirstAnimationShowsAtOnceOverTheBindPose) {
    // Asks for an ease-in over 10 up to weight 0.5. With nothing below to fade from, the line
    // replaces this by full weight at once, as the checks on the fade show.
    ASSERT_EQ(play(spineAt(2), {kvAnimation::kFadeEaseIn, 0, 10, 0, 0.5f, 0}), status::kOk);
    const CBlenderAnimation& entry = *line_->getNewestEntry();
    EXPECT_EQ(entry.getFade().curve, kvAnimation::kFadeLinear);
    EXPECT_EQ(entry.getFade().duration, 0.0f);
    EXPECT_EQ(entry.getFade().targetWeight, 1.0f);
    EXPECT_EQ(entry.getWeight(), 1.0f);
    // Below it lies the bind pose.
    expectVector(entry.getPose().getEntries()[kSpine].translation, 0, 1, 0, "spine below");
    expectVector(entry.getPose().getEntries()[kHand].translation, 1, 0, 0, "hand below, bind-scaled");
    // At weight 1 the pose below does not show through: x is 2, not something between 0 and 2.
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    expectVector(result(kSpine).translation, 2, 1, 0, "spine");
}

TEST_F(Line, LaterAnimationFadesInOverTheOlderOnes) {
    struct Case {
        const char* what;
        BlendFade fade;
        float start;
        float blendSpeed;
        float weight;  // right after play
    };
    // play itself takes the first fade step, so the weight is not 0 afterwards: 1 / 10 gives 0.1,
    // and blend speed 2 gives 0.2. A start of -0.5 leaves half a step up to frame 0, 0.5 / 10 =
    // 0.05. Under kFadeNone the weight given in the fade stands.
    const Case cases[] = {
        {"one blend step", fadeOver(10), 0.0f, 1.0f, 0.1f},
        {"twice the blend speed", fadeOver(10), 0.0f, 2.0f, 0.2f},
        {"a negative start fades by what is left to frame 0", fadeOver(10), -0.5f, 1.0f, 0.05f},
        {"a weight that is not faded", {kvAnimation::kFadeNone, 0, 10, 0, 1, 0.3f}, 0.0f, 1.0f, 0.3f},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(line_->setup(bones(), 5, kBones), status::kOk);
        line_->setBlendSpeed(c.blendSpeed);
        ASSERT_EQ(play(spineAt(0)), status::kOk);
        // The newer animation also drives the head, which the older one leaves at its bind pose.
        const Block newer = keep(animation(
            10, {{idOf(kSpine), movingX(10, 10, 0, 1), {}}, {idOf(kHead), movingX(10, 1, 0, 0.5f), {}}}));
        ASSERT_EQ(play(newer, c.fade, 0, c.start), status::kOk) << c.what;
        EXPECT_NEAR(line_->getNewestEntry()->getWeight(), c.weight, 1e-6f) << c.what;
        ASSERT_EQ(line_->evaluate(pose_), status::kOk);
        // The older animation holds the spine at 0 and the newer at 10, so x is ten times the
        // weight. The head goes from its bind pose, x 0, towards 1, so there x is the weight
        // itself.
        expectVector(result(kSpine).translation, 10 * c.weight, 1, 0, c.what);
        expectVector(result(kHead).translation, c.weight, 0.5f, 0, c.what);
    }
    // Advancing goes on along the fade.
    line_->setBlendSpeed(1);
    ASSERT_EQ(line_->setup(bones(), 5, kBones), status::kOk);
    ASSERT_EQ(play(spineAt(0)), status::kOk);
    ASSERT_EQ(play(spineAt(10), fadeOver(10)), status::kOk);
    // Four more steps after the one taken by play make 5 of 10, weight 0.5.
    line_->advance(CAnimationLine::kAllEntries, 4);
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    expectVector(result(kSpine).translation, 5, 1, 0, "halfway");
}

TEST_F(Line, FullRingDropsTheOldest) {
    // Six plays on five entries. The frame counts 2 to 7 serve as names: the entry of 2 frames
    // must be the one that goes.
    for (uint32_t frames = 2; frames <= 7; ++frames)
        ASSERT_EQ(play(spineAt(1, frames), fadeOver(5)), status::kOk);
    EXPECT_EQ(line_->getEntryCount(), 5u);
    EXPECT_EQ(line_->getOldestEntry()->getSampler().getFrameCount(), 3u);
    EXPECT_EQ(line_->getNewestEntry()->getSampler().getFrameCount(), 7u);

    // With room for one, each animation replaces the last and shows at once.
    ASSERT_EQ(line_->setup(bones(), 1, kBones), status::kOk);
    ASSERT_EQ(play(spineAt(1), fadeOver(5)), status::kOk);
    // The full ring gives up its only entry first, so the new one finds an empty queue and its
    // fade is replaced by full weight, as for a first animation.
    ASSERT_EQ(play(spineAt(3), fadeOver(5)), status::kOk);
    EXPECT_EQ(line_->getEntryCount(), 1u);
    EXPECT_EQ(line_->getNewestEntry()->getWeight(), 1.0f);
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    expectVector(result(kSpine).translation, 3, 1, 0, "spine");
}

TEST_F(Line, DropOlderKeepsTheirResultBelowTheNewEntry) {
    ASSERT_EQ(play(spineAt(0)), status::kOk);
    ASSERT_EQ(play(spineAt(4)), status::kOk);
    // The fifth argument is dropOlder. The queue shrinks to the new entry, whose pose takes over
    // what the dropped ones showed, so the fade has no jump at its start.
    ASSERT_EQ(play(spineAt(10), fadeOver(10), 0, 0.0f, true), status::kOk);
    EXPECT_EQ(line_->getEntryCount(), 1u);
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    // 0.1 of the way from what the dropped entries showed (x 4).
    expectVector(result(kSpine).translation, 4.6f, 1, 0, "spine");
}

TEST_F(Line, CoveredEntriesAreDroppedOnceAnOverrideReachesFullWeight) {
    enum class Step { kAdvance, kBlend, kFrames };
    struct Case {
        const char* what;
        bool dropCovered;
        uint32_t additive;
        Step step;
        uint32_t left;
    };
    // Reaching full weight is not enough by itself: the entry must override, not add, and dropping
    // must be switched on. advanceFrames leaves the fades alone, so after it the upper entry is
    // still at half weight.
    const Case cases[] = {
        {"advance", true, 0, Step::kAdvance, 1},
        {"blend advance", true, 0, Step::kBlend, 1},
        {"frame advance does not look", true, 0, Step::kFrames, 2},
        {"an additive entry covers nothing", true, 1, Step::kAdvance, 2},
        {"switched off", false, 0, Step::kAdvance, 2},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(line_->setup(bones(), 5, kBones), status::kOk);
        line_->setDropCovered(c.dropCovered);
        ASSERT_EQ(play(spineAt(0)), status::kOk);
        // Over a duration of 2, the step taken by play gives weight 0.5 and one more step of 1
        // gives full weight. Both entries are therefore still queued just after the play.
        ASSERT_EQ(play(spineAt(4), fadeOver(2), 0, 0.0f, false, c.additive), status::kOk);
        ASSERT_EQ(line_->getEntryCount(), 2u) << c.what;
        if (c.step == Step::kAdvance) line_->advance(CAnimationLine::kAllEntries, 1);
        if (c.step == Step::kBlend) line_->advanceBlend(CAnimationLine::kAllEntries, 1);
        if (c.step == Step::kFrames) line_->advanceFrames(CAnimationLine::kAllEntries, 1);
        EXPECT_EQ(line_->getEntryCount(), c.left) << c.what;
        EXPECT_EQ(line_->getNewestEntry()->getSampler().getFrameCount(), 10u) << c.what;
    }

    // Only the entries under the full one go; a newer one still fading in stays.
    ASSERT_EQ(line_->setup(bones(), 5, kBones), status::kOk);
    // Comes after setup, which switches dropping off again.
    line_->setDropCovered(true);
    // The entries have 3, 4 and 5 frames. The middle one is at full weight and covers the first,
    // while the newest is at 2 / 10 after the advance and covers nothing.
    ASSERT_EQ(play(spineAt(0, 3)), status::kOk);
    ASSERT_EQ(play(spineAt(1, 4)), status::kOk);
    ASSERT_EQ(play(spineAt(2, 5), fadeOver(10)), status::kOk);
    line_->advance(CAnimationLine::kAllEntries, 1);
    ASSERT_EQ(line_->getEntryCount(), 2u);
    EXPECT_EQ(line_->getOldestEntry()->getSampler().getFrameCount(), 4u);
}

TEST_F(Line, StartTimeCarriesOverFromThePreviousAnimation) {
    struct Case {
        const char* what;
        bool previous;
        float previousTime;  // of a 10-frame animation
        uint32_t options;
        float start;
        float expected;
    };
    // What carries over is the fraction of a frame, or past the end the whole overshoot beyond the
    // last frame, 9. So 12.25 gives 3.25 + 0.5 = 3.75, 4.75 gives 0.75 + 0.5 = 1.25, and 4.0 adds
    // nothing to a start of 2. Without the option, or without a previous entry, the start is taken
    // as given.
    const Case cases[] = {
        {"past the end", true, 12.25f, CAnimationLine::kContinueFromPrevious, 0.5f, 3.75f},
        {"inside a frame", true, 4.75f, CAnimationLine::kContinueFromPrevious, 0.5f, 1.25f},
        {"on a frame", true, 4.0f, CAnimationLine::kContinueFromPrevious, 2.0f, 2.0f},
        {"not asked for", true, 12.25f, 0, 0.5f, 0.5f},
        {"nothing before", false, 0.0f, CAnimationLine::kContinueFromPrevious, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(line_->setup(bones(), 5, kBones), status::kOk);
        if (c.previous) {
            ASSERT_EQ(play(spineAt(0)), status::kOk);
            // Ending on a step of one frame.
            line_->advanceFrames(CAnimationLine::kAllEntries, c.previousTime - 1.0f);
            line_->advanceFrames(CAnimationLine::kAllEntries, 1.0f);
        }
        ASSERT_EQ(play(spineAt(1), fadeOver(5), c.options, c.start), status::kOk) << c.what;
        EXPECT_FLOAT_EQ(line_->getNewestEntry()->getSampler().getTime(), c.expected) << c.what;
        // After play the previous time lies one step before the start, here one frame. It may be
        // negative: a start of 0.5 gives -0.5.
        EXPECT_FLOAT_EQ(line_->getPreviousTime(), c.expected - 1.0f) << c.what;
    }
}

// ---- root motion

TEST_F(Line, RootMotionCountsFromOneStepBeforeTheStart) {
    // Motion is the root's position minus a reference one step before the start. From frame 2 it
    // is 7 - 4 = 3, then 10 - 4 = 6. A frame before frame 0 counts as the origin, so a start of
    // 0.5 has its reference half way from 0 to 1: 2.5 - 0.5 = 2. At speed 2 a step is two frames:
    // from frame 4, 13 - 7 = 6. A root scale multiplies position and reference alike.
    struct Case {
        const char* what;
        float start;
        float frameSpeed;
        float rootScale;
        float motion;       // at the start
        float motionAfter;  // one advance of 1 later
    };
    // The root stands at 1 + 3f at frame f.
    const Case cases[] = {
        {"inside the animation", 2.0f, 1.0f, 1.0f, 3.0f, 6.0f},
        {"at frame 0, from the origin a frame before", 0.0f, 1.0f, 1.0f, 1.0f, 4.0f},
        {"within the first frame", 0.5f, 1.0f, 1.0f, 2.0f, 5.0f},
        {"at twice the frame speed", 4.0f, 2.0f, 1.0f, 6.0f, 12.0f},
        {"with a root scale", 2.0f, 1.0f, 2.0f, 6.0f, 12.0f},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(line_->setup(bones(), 5, kBones), status::kOk);
        // Speed and root scale are set before the play because the play takes the reference, and
        // both enter into it.
        line_->setFrameSpeed(c.frameSpeed);
        line_->setRootScale(c.rootScale);
        ASSERT_EQ(play(rootMoving(1, 3), {}, 0, c.start), status::kOk);
        ASSERT_EQ(line_->evaluate(pose_), status::kOk);
        EXPECT_NEAR(rootMotionX(), c.motion, 1e-5f) << c.what;
        line_->advance(CAnimationLine::kAllEntries, 1);
        ASSERT_EQ(line_->evaluate(pose_), status::kOk);
        EXPECT_NEAR(rootMotionX(), c.motionAfter, 1e-5f) << c.what;
    }
    // The root scale also scales the root bone of the pose.
    const float time = line_->getNewestEntry()->getSampler().getTime();
    // These checks use what the last case left behind: root scale 2 and time 3, so x is 2 * 10 =
    // 20.
    expectVector(result(kRootBone).translation, 2 * (1 + 3 * time), 0, 0, "root bone");
    expectVector(result(kRootBone).scale, 2, 2, 2, "root bone scale");
}

TEST_F(Line, RootMotionFollowsTheNewestAcrossQueuedEntries) {
    ASSERT_EQ(play(rootMoving(1, 3)), status::kOk);
    // Two calls, so that the last step is one whole frame and the time reached is 5.5.
    line_->advance(CAnimationLine::kAllEntries, 4.5f);
    line_->advance(CAnimationLine::kAllEntries, 1);
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    // The first animation started at frame 0, with the origin as its reference, so the motion is
    // the whole position: 17.5.
    EXPECT_NEAR(rootMotionX(), 3 * 5.5f + 1, 1e-4f);

    // The next animation carries on from 5.5 (half a frame in) and counts its motion afresh: its root
    // stands at 5 + 2f, and its reference half a frame before its start is half of frame 0.
    ASSERT_EQ(play(rootMoving(5, 2), fadeOver(4), CAnimationLine::kContinueFromPrevious), status::kOk);
    EXPECT_FLOAT_EQ(line_->getNewestEntry()->getSampler().getTime(), 0.5f);
    // The reference is kept negated, ready to be added to the current position.
    expectVector(line_->getRootStartTranslation(), -2.5f, 0, 0, "reference");
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    // At 0.5 the root stands at 5 + 2 * 0.5 = 6. The motion comes from the newest entry alone,
    // although the older one is still queued and the new one has only begun its fade.
    EXPECT_NEAR(rootMotionX(), 6 - 2.5f, 1e-5f);
    line_->advance(CAnimationLine::kAllEntries, 1);
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    EXPECT_NEAR(rootMotionX(), 8 - 2.5f, 1e-5f);

    // A root bone of the samplers with a bind scale scales the reference.
    line_->setSamplerRootBone(kHand);
    // Starting at frame 2, the reference is frame 1: 5 + 2 = 7, doubled by the hand's bind scale
    // and negated, -14.
    ASSERT_EQ(play(rootMoving(5, 2), fadeOver(4), 0, 2.0f), status::kOk);
    expectVector(line_->getRootStartTranslation(), -14, 0, 0, "reference at bind scale 2");
}

TEST_F(Line, RootTransformTurnsTheMotionByTheStartRotation) {
    // The root turns a quarter about Z at frame 0 and a half at frame 1, moving to (1, 0, 0).
    const float quarter = std::acos(0.0f);
    const Block block = keep(animation(
        2, {{idOf(kRootBone), {{0, 0, 0, 1}, {1, 0, 0, 1}}, {aboutZ(quarter), aboutZ(2 * quarter)}}}));
    // Starting at frame 1 makes frame 0 the reference, so both the turn and the move between the
    // two frames count as motion.
    ASSERT_EQ(play(block, {}, 0, 1.0f), status::kOk);
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    // The motion undoes the start rotation, then turns by the current one: a quarter turn in all,
    // with the move seen from the start rotation, (1, 0, 0) turned back a quarter.
    const vgMatrix44 m = line_->getRootTransform();
    // Vectors are rows here: the first row says that x goes to y, a quarter turn about Z, and the
    // last row is the translation (0, -1, 0).
    const float expected[4][4] = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 1}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(m.m[row][column], expected[row][column], 1e-5f) << row << ", " << column;
        }
    }
}

// ---- time

TEST_F(Line, AdvanceMovesTheEntriesItAddresses) {
    enum class Step { kAdvance, kFrames, kBlend };
    struct Case {
        const char* what;
        Step step;
        int32_t entry;
        bool movesOldest;
        bool movesNewest;
    };
    // Index 0 is the oldest entry and counts up to the newest. An index outside the queue,
    // negative ones other than kAllEntries included, moves nothing and is not an error.
    const Case cases[] = {
        {"all", Step::kAdvance, CAnimationLine::kAllEntries, true, true},
        {"the oldest", Step::kAdvance, 0, true, false},
        {"the newest", Step::kAdvance, 1, false, true},
        {"past the queue", Step::kAdvance, 2, false, false},
        {"at the max entries", Step::kAdvance, CAnimationLine::kDefaultMaxEntries, false, false},
        {"another negative index", Step::kAdvance, -2, false, false},
        {"frames of all", Step::kFrames, CAnimationLine::kAllEntries, true, true},
        {"fades of all", Step::kBlend, CAnimationLine::kAllEntries, true, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(line_->setup(bones(), 5, kBones), status::kOk);
        line_->setFrameSpeed(2);
        ASSERT_EQ(play(spineAt(0)), status::kOk);
        ASSERT_EQ(play(spineAt(1), fadeOver(10)), status::kOk);
        // The pointers are taken once. Advancing does not move entries between slots, so they stay
        // good for the comparison.
        CBlenderAnimation* entries[] = {line_->getOldestEntry(), line_->getNewestEntry()};
        const bool moves[] = {c.movesOldest, c.movesNewest};
        float times[2], elapsed[2];
        // Read after both plays, because play already takes a step on the fade and elapsed need
        // not be 0.
        for (int i = 0; i < 2; ++i) {
            times[i] = entries[i]->getSampler().getTime();
            elapsed[i] = entries[i]->getFade().elapsed;
        }
        if (c.step == Step::kAdvance) line_->advance(c.entry, 1.25f);
        if (c.step == Step::kFrames) line_->advanceFrames(c.entry, 1.25f);
        if (c.step == Step::kBlend) line_->advanceBlend(c.entry, 1.25f);
        const bool frames = c.step != Step::kBlend;
        const bool fades = c.step != Step::kFrames;
        for (int i = 0; i < 2; ++i) {
            const kvAnimation::CAnimationSampler& sampler = entries[i]->getSampler();
            // The step is multiplied by the frame speed: 1.25 * 2 = 2.5 frames. The fade moves by
            // the plain 1.25, since the frame speed has no say in it.
            EXPECT_EQ(sampler.getTime(), times[i] + (moves[i] && frames ? 2.5f : 0.0f)) << c.what << " " << i;
            // The first key frame is the whole part of the time, so a step has to renew it: at
            // time 2.5 it is 2.
            EXPECT_EQ(sampler.getKeyA(), static_cast<uint32_t>(sampler.getTime())) << c.what << " " << i;
            EXPECT_EQ(entries[i]->getFade().elapsed, elapsed[i] + (moves[i] && fades ? 1.25f : 0.0f))
                << c.what << " " << i;
        }
        // The delta is noted as given, before the speed is applied, and even if the index
        // addressed no entry. The kind that was not advanced keeps the 1 that setup gave it.
        EXPECT_EQ(line_->getLastFrameDelta(), frames ? 1.25f : 1.0f) << c.what;
        EXPECT_EQ(line_->getLastBlendDelta(), fades ? 1.25f : 1.0f) << c.what;
    }
    // advance notes where the newest stood before it.
    line_->advance(CAnimationLine::kAllEntries, 1);
    const float now = line_->getNewestEntry()->getSampler().getTime();
    line_->advance(CAnimationLine::kAllEntries, 1);
    EXPECT_EQ(line_->getPreviousTime(), now);
}

TEST_F(Line, PopAndClearDropEntries) {
    const kvAnimation::MirrorPairEntry pair{kvAnimation::kMirrorAxisX, kvAnimation::kMirrorTranslation, 3, 5};
    // Frame counts 3, 4 and 5 tell the entries apart. Each gets a mirror table, so that leaving
    // the queue has something to clean up.
    for (uint32_t frames = 3; frames <= 5; ++frames) {
        ASSERT_EQ(play(spineAt(1, frames), fadeOver(5)), status::kOk);
        line_->getNewestEntry()->getPose().attachMirrorTable(
            kvAnimation::createMirrorTable(nullptr, 0, &pair, 1));
    }
    // Remembered across the pop: slots belong to the line and outlive the entry's stay in the
    // queue, so the pointer can be read afterwards.
    CBlenderAnimation* oldest = line_->getOldestEntry();
    ASSERT_EQ(line_->pop(), status::kOk);
    // The slot will be used again by a later play, which must not inherit a mirror table or its
    // flag.
    EXPECT_EQ(oldest->getPose().getMirrorTable(), nullptr);
    EXPECT_FALSE(oldest->getPose().getMirrorFlag());
    ASSERT_EQ(line_->getEntryCount(), 2u);
    // The new oldest stands over the bind pose of group 0.
    const CPose& below = line_->getOldestEntry()->getPose();
    EXPECT_EQ(line_->getOldestEntry()->getSampler().getFrameCount(), 4u);
    expectVector(below.getEntries()[kSpine].translation, 0, 1, 0, "spine below");
    expectVector(below.getEntries()[kHand].translation, 1, 0, 0, "hand below");

    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    // Collected before clear, since getEntry counts from the queue and the queue is empty
    // afterwards.
    std::vector<CBlenderAnimation*> queued = {line_->getEntry(0), line_->getEntry(1)};
    line_->clear();
    EXPECT_TRUE(line_->isEmpty());
    EXPECT_EQ(line_->getPreviousTime(), 0.0f);
    expectVector(line_->getRootTranslation(), 0, 0, 0, "root");
    for (CBlenderAnimation* entry : queued) {
        EXPECT_EQ(entry->getPose().getMirrorTable(), nullptr);
        EXPECT_FALSE(entry->getPose().getMirrorFlag());
    }
    EXPECT_EQ(line_->pop(), status::kEmpty);
}

TEST_F(Line, MasksAndRootBonesReachEverySlot) {
    ASSERT_EQ(play(spineAt(1)), status::kOk);
    line_->setMaskAllEntries(kArm);
    line_->setSamplerRootBone(kHand);
    ASSERT_EQ(line_->getSlotCount(), CAnimationLine::kDefaultMaxEntries + 1);
    // Free slots are covered along with the queued one. A later play may take any of them and must
    // find the same mask and root bone.
    for (uint32_t slot = 0; slot < line_->getSlotCount(); ++slot) {
        const CBlenderAnimation& entry = *line_->getSlot(slot);
        for (uint32_t bone = 0; bone < kBones; ++bone) {
            // The mask takes the given bone and what hangs below it. For the arm these are the
            // hand and the helper.
            const bool inSubtree = bone == kArm || bone == kHand || bone == kHelper;
            EXPECT_EQ(entry.getMask()[bone], inSubtree ? 1u : 0u) << slot << " " << bone;
        }
        EXPECT_EQ(entry.getSampler().getRootBone(), kHand) << slot;
    }
    // A mask from bone 0 takes in the whole skeleton again.
    line_->setMaskAllEntries(0);
    for (uint32_t slot = 0; slot < line_->getSlotCount(); ++slot) {
        for (uint32_t bone = 0; bone < kBones; ++bone) EXPECT_EQ(line_->getSlot(slot)->getMask()[bone], 1u);
    }
}

// ---- evaluation

TEST_F(Line, EvaluateOfAnEmptyOrDisabledLine) {
    fillPose(7);
    // The two calls differ on an empty line. evaluateRange leaves the pose untouched, while
    // evaluate writes the bind pose of group 0; both report kEmpty.
    EXPECT_EQ(line_->evaluateRange(pose_, 0, kBones), status::kEmpty);
    expectVector(result(kSpine).translation, 7, 7, 7, "range of an empty line");
    EXPECT_EQ(line_->evaluate(pose_), status::kEmpty);
    expectVector(result(kSpine).translation, 0, 1, 0, "group 0 at bind");
    expectVector(result(kHelper).translation, 7, 7, 7, "group 2 untouched");

    ASSERT_EQ(play(spineAt(3)), status::kOk);
    // A disabled line reports success and writes nothing, though an animation is queued. Callers
    // cannot tell from the status that the pose is unchanged.
    line_->setEnabled(false);
    fillPose(7);
    EXPECT_EQ(line_->evaluate(pose_), status::kOk);
    EXPECT_EQ(line_->evaluateRange(pose_, 0, kBones), status::kOk);
    expectVector(result(kSpine).translation, 7, 7, 7, "disabled");
}

TEST_F(Line, EvaluateRangeWritesOnlyItsBones) {
    const Block block = keep(animation(3, {{idOf(kRootBone), movingX(3, 2, 1), {}},
                                           {idOf(kSpine), movingX(3, 4, 0, 1), {}},
                                           {idOf(kArm), movingX(3, 6, 0), {}}}));
    ASSERT_EQ(play(block), status::kOk);
    fillPose(7);
    // The end is exclusive, so the range covers bones 1 and 2. The arm has a track as well, but it
    // must keep its marks because it is the end itself.
    ASSERT_EQ(line_->evaluateRange(pose_, kSpine, kArm), status::kOk);
    expectVector(result(kSpine).translation, 4, 1, 0, "spine");
    expectVector(result(kRootBone).translation, 7, 7, 7, "root");
    expectVector(result(kArm).translation, 7, 7, 7, "arm");
    // Root motion is gathered when bone 0 is evaluated; a range without it leaves the motion at
    // zero.
    expectVector(line_->getRootTranslation(), 0, 0, 0, "no root motion without the root");

    line_->setRootScale(2);
    // Bone 0 alone. Its x is 2 at frame 0, doubled by the root scale, in the pose and in the root
    // translation alike.
    ASSERT_EQ(line_->evaluateRange(pose_, 0, 1), status::kOk);
    expectVector(result(kRootBone).translation, 4, 0, 0, "root");
    expectVector(line_->getRootTranslation(), 4, 0, 0, "root motion");
    expectVector(result(kArm).translation, 7, 7, 7, "arm");
}

TEST_F(Line, EvaluateRefusesPosesItCannotFill) {
    ASSERT_EQ(play(spineAt(3)), status::kOk);
    CPose empty;
    CPose small;
    // One entry less than the line has bones.
    ASSERT_EQ(small.setup(kBones - 1, bones()), status::kOk);
    struct Case {
        const char* what;
        CPose* pose;
        uint32_t first;
        uint32_t end;
        uint32_t status;
    };
    // A first bone equal to the bone count is an error. An end past the count is cut to it
    // instead, as the last check of this test shows.
    const Case cases[] = {
        {"no entries", &empty, 0, kBones, status::kNotSetUp},
        {"fewer entries than bones", &small, 0, kBones, status::kPoseTooSmall},
        {"end before first", &pose_, 3, 2, status::kOutOfRange},
        {"first past the bones", &pose_, kBones, kBones + 1, status::kOutOfRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line_->evaluateRange(*c.pose, c.first, c.end), c.status) << c.what;
    }
    EXPECT_EQ(line_->evaluate(empty), status::kNotSetUp);
    EXPECT_EQ(line_->evaluate(small), status::kPoseTooSmall);
    EXPECT_EQ(line_->evaluateRange(pose_, 0, 100), status::kOk) << "end past the bones is cut";
}

// ---- samples kept while the sampler's state stays

// A line playing blocks named by a content id keeps its samples, root samples and root reference while
// the state they came from stays; every input that changes must show in the next evaluation.
TEST_F(Line, KeptSamplesFollowEveryChangeOfTheirInputs) {
    // The root at 1 + 3f, the spine at (4 + 2f, 1, 0); the other block the root at 2 + f, the spine at
    // (9, 1, 0), written over the first one's bytes (the same size) under a new content id.
    const std::vector<uint8_t> first = animation(10, {{idOf(kRootBone), movingX(10, 1, 3), {}},
                                                      {idOf(kSpine), movingX(10, 4, 2, 1), {}}});
    const std::vector<uint8_t> second = animation(10, {{idOf(kRootBone), movingX(10, 2, 1), {}},
                                                       {idOf(kSpine), movingX(10, 9, 0, 1), {}}});
    // One case copies the second block over the first in place, which needs equal sizes.
    ASSERT_EQ(first.size(), second.size());
    // The change runs between two rounds of evaluation. The three numbers are what a line that
    // kept nothing would show after it, so a stale sample gives a wrong x.
    struct Case {
        const char* what;
        void (*change)(CAnimationLine& line, const Block& block, const std::vector<uint8_t>& other);
        float root;    // root bone x
        float spine;   // spine x
        float motion;  // root motion x
    };
    // Played at frame 2 one frame step after the line was set up: the reference is frame 1 (-4).
    const Case cases[] = {
        {"nothing changes", [](CAnimationLine&, const Block&, const std::vector<uint8_t>&) {}, 7, 8, 3},
        {"the line advances a frame",
         [](CAnimationLine& line, const Block&, const std::vector<uint8_t>&) {
             line.advance(CAnimationLine::kAllEntries, 1);
         },
         10, 10, 6},
        {"the sampler is moved to another frame",
         [](CAnimationLine& line, const Block&, const std::vector<uint8_t>&) {
             // Goes past the line and moves the sampler itself. The kept samples have to notice
             // the new time: the root is at 1 + 3 * 5 = 16, the spine at 4 + 2 * 5 = 14, and the
             // reference is still 4.
             line.getNewestEntry()->getSampler().setFrameTime(5);
         },
         16, 14, 12},
        {"the same block is played again at its frame",
         [](CAnimationLine& line, const Block& block, const std::vector<uint8_t>&) {
             line.play(block.data, block.size, {}, true, 0, 0, 2, 7);
         },
         7, 8, 3},
        {"other bytes come under a new content id",
         [](CAnimationLine& line, const Block& block, const std::vector<uint8_t>& other) {
             // The bytes change under the entry that is queued, and block address and size stay
             // the same. The new content id, 8 instead of 7, is what tells the line that its
             // samples are out of date. A caller that reuses a buffer must change the id with the
             // bytes.
             std::copy(other.begin(), other.end(), block.data);
             line.play(block.data, block.size, {}, true, 0, 0, 2, 8);
         },
         4, 9, 1},
        {"a root scale of 2 before the play",
         [](CAnimationLine& line, const Block& block, const std::vector<uint8_t>&) {
             // The reference has to follow the scale although block, id and start are the same: 14
             // - 2 * 4 = 6.
             line.setRootScale(2);
             line.play(block.data, block.size, {}, true, 0, 0, 2, 7);
         },
         14, 8, 6},
        {"a sampler root bone with bind scale 2 before the play",
         [](CAnimationLine& line, const Block& block, const std::vector<uint8_t>&) {
             // This bone's bind scale enters the reference but not the pose: the root is still at
             // 7 and the reference becomes 8, hence a motion of -1.
             line.setSamplerRootBone(kHand);
             line.play(block.data, block.size, {}, true, 0, 0, 2, 7);
         },
         7, 8, -1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(line_->setup(bones(), 2, kBones), status::kOk);
        // A fresh copy for each case, since one of them overwrites its bytes.
        const Block block = keep(first);
        // The last two arguments are the start frame 2 and the content id 7.
        ASSERT_EQ(line_->play(block.data, block.size, {}, true, 0, 0, 2, 7), status::kOk);
        // As a frame poses it: the root chain first, then the whole pose.
        ASSERT_EQ(line_->evaluateRange(pose_, 0, 2), status::kOk);
        ASSERT_EQ(line_->evaluate(pose_), status::kOk);
        // Makes sure that the samples to be kept are right, and exist, before the change.
        expectVector(result(kSpine).translation, 8, 1, 0, c.what);
        c.change(*line_, block, second);
        // The partial range goes first again, so the full evaluation after it meets samples of
        // which some bones are already done.
        ASSERT_EQ(line_->evaluateRange(pose_, 0, 2), status::kOk);
        expectVector(result(kRootBone).translation, c.root, 0, 0, c.what);
        ASSERT_EQ(line_->evaluate(pose_), status::kOk);
        expectVector(result(kRootBone).translation, c.root, 0, 0, c.what);
        expectVector(result(kSpine).translation, c.spine, 1, 0, c.what);
        EXPECT_NEAR(rootMotionX(), c.motion, 1e-5f) << c.what;
    }
}

// Kept samples and key frames give the bits a line that keeps nothing (bytes without a content id)
// computes, frame by frame, replayed or advanced by whole and partial frames.
TEST_F(Line, KeptValuesGiveTheBitsOfALineThatKeepsNothing) {
    std::vector<OmoValue> turning;
    for (uint32_t f = 0; f < 12; ++f) turning.push_back(aboutZ(0.3f * static_cast<float>(f)));
    const Block block = keep(animation(12, {{idOf(kRootBone), movingX(12, 1, 3), turning},
                                            {idOf(kSpine), movingX(12, 4, 2, 1), turning},
                                            {idOf(kHand), {}, turning}}));
    // Gets the same calls as line_ but with content id 0, so that it computes each value anew and
    // serves as the reference.
    CAnimationLine plain;
    ASSERT_EQ(plain.setup(bones(), 2, kBones), status::kOk);
    CPose plainPose;
    ASSERT_EQ(plainPose.setup(kBones, bones()), status::kOk);
    struct Step {
        bool replay;  // played again at the time reached, else advanced
        float delta;
    };
    // Mixes replays and plain advances, whole and partial steps and one of length 0, where kept
    // values may be used unchanged. The times run 0.5, 1, 2, 3, 3.25, 4.25, 4.25, 6.75, 7.75, 8.75
    // and at last 28.75, far past frame 11.
    const Step steps[] = {{true, 0.5f}, {true, 1.0f}, {true, 1.0f}, {false, 0.25f}, {false, 1.0f},
                          {true, 0.0f}, {true, 2.5f}, {false, 1.0f}, {true, 1.0f}, {false, 20.0f}};
    float time = 0.5f;
    ASSERT_EQ(line_->play(block.data, block.size, {}, true, 0, 0, time, 7), status::kOk);
    ASSERT_EQ(plain.play(block.data, block.size, {}, true, 0, 0, time, 0), status::kOk);
    for (const Step& step : steps) {
        time += step.delta;
        for (CAnimationLine* line : {&*line_, &plain}) {
            if (step.replay) {
                // Both branches advance by the step; a replay then queues the block anew at the
                // time reached. Either way the two lines stand at the same time when they are
                // compared.
                line->advance(CAnimationLine::kAllEntries, step.delta);
                ASSERT_EQ(line->play(block.data, block.size, {}, true, 0, 0, time, line == &plain ? 0 : 7),
                          status::kOk);
            } else {
                line->advance(CAnimationLine::kAllEntries, step.delta);
            }
            CPose& pose = line == &plain ? plainPose : pose_;
            ASSERT_EQ(line->evaluateRange(pose, 0, 2), status::kOk);
            ASSERT_EQ(line->evaluate(pose), status::kOk);
        }
        // Exact bits are required, not nearness: keeping a value may save work but must not change
        // a result in the last place.
        for (uint32_t bone = 0; bone < kBones; ++bone) {
            const PoseEntry& kept = result(bone);
            const PoseEntry& fresh = plainPose.getEntries()[bone];
            EXPECT_EQ(std::memcmp(&kept.translation, &fresh.translation, sizeof kept.translation), 0)
                << "time " << time << ", bone " << bone;
            EXPECT_EQ(std::memcmp(&kept.rotation, &fresh.rotation, sizeof kept.rotation), 0)
                << "time " << time << ", bone " << bone;
            EXPECT_EQ(std::memcmp(&kept.scale, &fresh.scale, sizeof kept.scale), 0)
                << "time " << time << ", bone " << bone;
        }
        // Copied into locals because memcmp needs an address and the getter's result may be a
        // temporary.
        const vgMatrix44 kept = line_->getRootTransform();
        const vgMatrix44 fresh = plain.getRootTransform();
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << "time " << time;
    }
    // Past the last frame the spine stays at frame 11: 4 + 2 * 11.
    expectVector(result(kSpine).translation, 26, 1, 0, "spine past the end");
    plainPose.release();
}

TEST_F(Line, KeptSamplesFollowTheMaskOfTheEntry) {
    const Block block = keep(animation(4, {{idOf(kSpine), movingX(4, 4, 2, 1), {}},
                                           {idOf(kHand), movingX(4, 3, 0), {}}}));
    ASSERT_EQ(line_->play(block.data, block.size, {}, true, 0, 0, 1, 7), status::kOk);
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    expectVector(result(kSpine).translation, 6, 1, 0, "spine in the mask");
    // The hand's track gives 3, and its bind scale of 2 makes that 6.
    expectVector(result(kHand).translation, 6, 0, 0, "hand in the mask, bind-scaled");
    // Only the arm's subtree takes the animation now: the spine shows its bind pose.
    line_->setMaskAllEntries(kArm);
    // Neither time nor block has changed since the last evaluation, so the mask alone has to make
    // the kept samples out of date.
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    expectVector(result(kSpine).translation, 0, 1, 0, "spine out of the mask");
    expectVector(result(kHand).translation, 6, 0, 0, "hand");
    line_->setMaskAllEntries(0);
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    expectVector(result(kSpine).translation, 6, 1, 0, "spine back in the mask");
    // The spine's track bound to the head now.
    line_->getNewestEntry()->getSampler().setMapEntry(0, kHead);
    // Track 0 is the spine's, so the head now takes (6, 1, 0) from it. Rebinding a track must also
    // show without any step in time.
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);
    expectVector(result(kHead).translation, 6, 1, 0, "head");
}

TEST_F(Line, AReplayedBlockKeepsWhatLayBelowItsFirstPlay) {
    // The spine animation over the bind pose, then the same block replayed each frame: the bones it
    // does not drive keep showing the pose below the first play, whichever slot the replay takes.
    const Block spine = spineAt(3);
    // Seven plays are one more than the line's six slots, so the replays have to come round to a
    // slot that was used before.
    for (int frame = 0; frame < 7; ++frame) {
        ASSERT_EQ(line_->play(spine.data, spine.size, {}, true, 0, 0, 1, 7), status::kOk);
        const CPose& below = line_->getNewestEntry()->getPose();
        expectVector(below.getEntries()[kHand].translation, 1, 0, 0, "hand below");
        // x is 0, the bind pose, and not 3. Had the replay taken the result of the entry it
        // replaces as its base, the animation would lie below itself.
        expectVector(below.getEntries()[kSpine].translation, 0, 1, 0, "spine below");
        ASSERT_EQ(line_->evaluate(pose_), status::kOk);
        expectVector(result(kSpine).translation, 3, 1, 0, "spine");
    }
    EXPECT_EQ(line_->getEntryCount(), 1u);
}

// A new block that does not cover the previous one sits over what the previous one shows at its own
// state, whatever the line kept from an earlier evaluation of it.
TEST_F(Line, ANewBlockSitsOverThePreviousOneAtItsCurrentState) {
    const std::vector<uint8_t> spineBytes = animation(10, {{idOf(kSpine), movingX(10, 4, 2, 1), {}}});
    struct Case {
        const char* what;
        void (*before)(CAnimationLine& line, CPose& pose);
        float spine;  // spine x below the new block
    };
    // The spine at (4 + 2f, 1, 0), played at frame 2.
    const Case cases[] = {
        {"evaluated at its frame", [](CAnimationLine& line, CPose& pose) { line.evaluate(pose); }, 8},
        {"never evaluated", [](CAnimationLine&, CPose&) {}, 8},
        {"moved after its evaluation",
         [](CAnimationLine& line, CPose& pose) {
             // The evaluation leaves samples of frame 2 behind and the sampler then moves to frame
             // 5. The new block must sit over 4 + 2 * 5 = 14, not over the 8 kept before.
             line.evaluate(pose);
             line.getNewestEntry()->getSampler().setFrameTime(5);
         },
         14},
        {"advanced after its evaluation",
         [](CAnimationLine& line, CPose& pose) {
             line.evaluate(pose);
             line.advance(CAnimationLine::kAllEntries, 1);
         },
         10},
        {"out of the mask after its evaluation",
         [](CAnimationLine& line, CPose& pose) {
             // With the spine out of the mask the previous entry no longer shows its animation
             // there, so the bind pose, x 0, goes below the new block.
             line.evaluate(pose);
             line.setMaskAllEntries(kArm);
         },
         0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(line_->setup(bones(), 2, kBones), status::kOk);
        const Block spine = keep(spineBytes);
        // Drives only the root, so the spine that lies below keeps showing.
        const Block root = rootMoving(0, 1);
        ASSERT_EQ(line_->play(spine.data, spine.size, {}, true, 0, 0, 2, 7), status::kOk);
        c.before(*line_, pose_);
        // Drops the previous entry while its result still matters: the line has to work out that
        // entry's pose during the play, whether or not it was evaluated before.
        ASSERT_EQ(line_->play(root.data, root.size, {}, true, 0, 0, 1, 9), status::kOk);
        ASSERT_EQ(line_->getEntryCount(), 1u) << c.what;
        const CPose& below = line_->getNewestEntry()->getPose();
        expectVector(below.getEntries()[kSpine].translation, c.spine, 1, 0, c.what);
    }
}

TEST_F(Line, DegenerateInputGivesFiniteResults) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A value that is not finite is not taken over, and the getters still give 1.
    line_->setFrameSpeed(inf);
    line_->setBlendSpeed(nan);
    line_->setRootScale(nan);
    EXPECT_EQ(line_->getFrameSpeed(), 1.0f);
    EXPECT_EQ(line_->getBlendSpeed(), 1.0f);
    EXPECT_EQ(line_->getRootScale(), 1.0f);

    // A start that is not a number counts as frame 0.
    ASSERT_EQ(play(rootMoving(1, 3), {}, 0, nan), status::kOk);
    EXPECT_EQ(line_->getNewestEntry()->getSampler().getTime(), 0.0f);
    // Spoils the numbers of the fade and the start together, on a second entry, so that the blend
    // between two entries is exercised as well.
    ASSERT_EQ(play(rootMoving(1, 3), {kvAnimation::kFadeLinear, nan, nan, inf, nan, nan},
                   CAnimationLine::kContinueFromPrevious, inf),
              status::kOk);
    line_->advance(CAnimationLine::kAllEntries, nan);
    line_->advance(CAnimationLine::kAllEntries, inf);
    line_->advanceBlend(CAnimationLine::kAllEntries, -inf);
    // Two steps of the largest float: their plain sum overflows to infinity, although each one
    // passes a test for finite input. The time itself has to be kept in bounds.
    line_->advance(CAnimationLine::kAllEntries, std::numeric_limits<float>::max());
    line_->advance(CAnimationLine::kAllEntries, std::numeric_limits<float>::max());
    ASSERT_EQ(line_->evaluate(pose_), status::kOk);

    for (uint32_t k = 0; k < line_->getEntryCount(); ++k) {
        EXPECT_TRUE(std::isfinite(line_->getEntry(k)->getSampler().getTime())) << k;
        EXPECT_TRUE(std::isfinite(line_->getEntry(k)->getWeight())) << k;
    }
    // One bad weight or time would spread through the blend, so the pose of each bone and then the
    // root matrix are checked too.
    for (uint32_t bone = 0; bone < kBones; ++bone) EXPECT_TRUE(finite(result(bone))) << bone;
    const vgMatrix44 m = line_->getRootTransform();
    for (const auto& row : m.m) {
        for (float v : row) EXPECT_TRUE(std::isfinite(v));
    }
}

}  // namespace
