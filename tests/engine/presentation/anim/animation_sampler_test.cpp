// The animation sampler: key frames from time, interpolation between them, the track map, and its
// behaviour on missing data, degenerate values and an exhausted heap.
#include "presentation/anim/animation_sampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "tools/datatool/omo_writer.h"
#include "presentation/anim/kv_animation.h"

namespace {

using datatool::OmoChannel;
using datatool::OmoSource;
using datatool::OmoTrack;
using datatool::OmoValue;
using kvAnimation::CAnimationDataVer;
using kvAnimation::CAnimationSampler;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;
namespace status = kvAnimation::animstatus;

constexpr float kPi = 3.14159265f;

// A turn by angle about Z as x, y, z, w, built from the half angle: aboutZ(1.0f) is (0, 0, sin
// 0.5, cos 0.5). Two such turns blend to the turn by the blended angle, which is what lets the
// tests write their expected rotations in closed form.
OmoValue aboutZ(float angle) {
    return {0.0f, 0.0f, std::sin(angle / 2), std::cos(angle / 2)};
}

// Track 0: translation, rotation about Z and scale, exact floats, changing every frame. Track 1:
// rotation only. Track 2: extra only.
OmoSource exactSource(uint32_t frames) {
    OmoSource source;
    source.frameCount = frames;
    OmoTrack moving, turning, extra;
    moving.boneId = 1;
    turning.boneId = 2;
    extra.boneId = 3;
    // A component a track uses must hold a channel before the loop, which appends through the
    // component. Components left unset are absent from the track, and the tests of missing data
    // rely on that.
    moving.components[0] = OmoChannel{0, {}};
    moving.components[1] = OmoChannel{0, {}};
    moving.components[2] = OmoChannel{0, {}};
    turning.components[1] = OmoChannel{0, {}};
    extra.components[3] = OmoChannel{0, {}};
    for (uint32_t f = 0; f < frames; ++f) {
        // Every moving value is linear in the frame number, or turns at a constant rate, so a
        // sample between two frames equals the same formula at the fractional time: at 2.25 the
        // translation is (2.25, 4.5, -2.25) and the rotation is 0.5625 radians.
        const float k = static_cast<float>(f);
        moving.components[0]->frames.push_back({k, 2.0f * k, -k, 1.0f});
        moving.components[1]->frames.push_back(aboutZ(0.25f * k));
        moving.components[2]->frames.push_back({1.0f + k, 1.0f, 2.0f, 1.0f});
        turning.components[1]->frames.push_back(aboutZ(0.5f * k));
        // The stored w of 7 differs from the w of 1 the tests expect, so a sample that passed the
        // stored w through would be noticed.
        extra.components[3]->frames.push_back({0.5f + 0.125f * k, 0.75f, k, 7.0f});
    }
    source.tracks = {moving, turning, extra};
    return source;
}

// Brings the library and its heap up for each test. The sampler reads the attached bytes in place,
// so block_ has to keep its storage for as long as sampler_ is sampled.
class AnimationSampler : public ::testing::Test {
protected:
    void SetUp() override {
        kvAnimation::initialize();
        ASSERT_NE(kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr), nullptr);
    }
    void TearDown() override {
        // Repeats until the result is 0 instead of relying on one call being enough, so that the
        // next test starts with the library down.
        while (kvAnimation::finalize() != 0) {
        }
    }

    // Attaches a block built from source; the block stays with the fixture.
    CAnimationSampler& attached(const OmoSource& source) {
        // Replacing block_ may free the bytes an earlier attach pointed at, so nothing may be
        // sampled between this line and the attach. The check of that attach is an EXPECT because
        // ASSERT needs a function returning void.
        block_ = datatool::writeOmo(source);
        EXPECT_EQ(sampler_.attach(block_.data(), block_.size()), status::kOk);
        return sampler_;
    }

    // Declared before sampler_, so it is destroyed after it and the bytes outlast the sampler that
    // points at them.
    std::vector<uint8_t> block_;
    CAnimationSampler sampler_;
};

// Compares x, y and z within 1e-5 but w exactly: the samplers are expected to write w as 1 and not
// to blend it.
void expectNear(const vgVector& v, float x, float y, float z, float w) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
    EXPECT_EQ(v.w, w);
}

// Compares component by component, so q and -q count as different here although they are the same
// rotation. The sign of the result is therefore checked too.
void expectRotationNear(const vgQuaternion& q, const OmoValue& expected) {
    EXPECT_NEAR(q.x, expected[0], 1e-5f);
    EXPECT_NEAR(q.y, expected[1], 1e-5f);
    EXPECT_NEAR(q.z, expected[2], 1e-5f);
    EXPECT_NEAR(q.w, expected[3], 1e-5f);
}

TEST_F(AnimationSampler, KeyFramesFollowTheTime) {
    struct Case {
        float time;
        uint32_t keyA, keyB;
    };
    // With five frames the last index is 4. Inside the range key A is the whole part and key B the
    // next frame, so 3.999 gives 3 and 4. At 4.0 or later both are 4; below zero, even at -0.5, or
    // for a time that is not a number, both are 0.
    const Case cases[] = {{2.25f, 2, 3}, {0.0f, 0, 1},  {3.999f, 3, 4}, {4.0f, 4, 4},
                          {7.5f, 4, 4},  {-0.5f, 0, 0}, {-3.0f, 0, 0},  {std::nanf(""), 0, 0}};
    CAnimationSampler& sampler = attached(exactSource(5));
    for (const Case& c : cases) {
        sampler.setFrameTime(c.time);
        EXPECT_EQ(sampler.getKeyA(), c.keyA) << c.time;
        EXPECT_EQ(sampler.getKeyB(), c.keyB) << c.time;
    }
    // A sampler with nothing attached has no frame count to clamp to, and its keys stay at 0
    // whatever the time.
    CAnimationSampler empty;
    empty.setFrameTime(3.0f);
    EXPECT_EQ(empty.getKeyA(), 0u);
    EXPECT_EQ(empty.getKeyB(), 0u);
}

TEST_F(AnimationSampler, InterpolatesBetweenTheTwoKeyFrames) {
    CAnimationSampler& sampler = attached(exactSource(5));
    sampler.setFrameTime(2.25f);
    // The arguments are inputs as well as outputs. A track with translation replaces the starting
    // 9s, while its scale is multiplied into the bind scale: x is 3.25 * 2, y is 1 * 3 and z is 2
    // * 4. The w of 0 passed in comes out as 1.
    vgVector translation{9.0f, 9.0f, 9.0f, 0.0f};
    vgQuaternion rotation;
    vgVector scale{2.0f, 3.0f, 4.0f, 0.0f};
    ASSERT_EQ(sampler.sampleTransform(0, &translation, &rotation, &scale), status::kOk);
    expectNear(translation, 2.25f, 4.5f, -2.25f, 1.0f);
    expectRotationNear(rotation, aboutZ(0.25f * 2.25f));
    expectNear(scale, 3.25f * 2.0f, 3.0f, 8.0f, 1.0f);

    vgVector extra;
    ASSERT_EQ(sampler.sampleExtra(&extra, 2), status::kOk);
    expectNear(extra, 0.5f + 0.125f * 2.25f, 0.75f, 2.25f, 1.0f);
    vgQuaternion alone;
    // Track 1 turns by 0.5 radians a frame, twice the rate of track 0, so reading the wrong track
    // would give a different angle.
    ASSERT_EQ(sampler.sampleRotation(&alone, 1), status::kOk);
    expectRotationNear(alone, aboutZ(0.5f * 2.25f));
}

TEST_F(AnimationSampler, PastTheLastFrameGivesTheLastFrameExactly) {
    CAnimationSampler& sampler = attached(exactSource(5));
    // Both keys become 4, so the values are those of frame 4 without any blend: x 4, y 8, scale 1
    // + 4 and a turn of 0.25 * 4 = 1 radian. That is why the checks below can ask for exact
    // equality.
    sampler.setFrameTime(7.5f);
    vgVector translation, scale{1.0f, 1.0f, 1.0f, 1.0f};
    vgQuaternion rotation;
    ASSERT_EQ(sampler.sampleTransform(0, &translation, &rotation, &scale), status::kOk);
    EXPECT_EQ(translation.x, 4.0f);
    EXPECT_EQ(translation.y, 8.0f);
    EXPECT_EQ(scale.x, 5.0f);
    const OmoValue last = aboutZ(1.0f);
    EXPECT_EQ(rotation.z, last[2]);
    EXPECT_EQ(rotation.w, last[3]);
}

TEST_F(AnimationSampler, MissingComponentsKeepTheBindValues) {
    CAnimationSampler& sampler = attached(exactSource(3));
    sampler.setFrameTime(1.5f);
    vgVector translation{0.5f, 0.25f, 0.125f, 0.0f};
    vgQuaternion rotation;
    vgVector scale{2.0f, 3.0f, 4.0f, 0.0f};
    // Track 2 has neither translation, rotation nor scale. The start translation and the bind
    // scale come back with w set to 1, and the rotation becomes the identity.
    ASSERT_EQ(sampler.sampleTransform(2, &translation, &rotation, &scale), status::kOk);
    expectNear(translation, 0.5f, 0.25f, 0.125f, 1.0f);
    expectRotationNear(rotation, {0.0f, 0.0f, 0.0f, 1.0f});
    expectNear(scale, 2.0f, 3.0f, 4.0f, 1.0f);

    vgVector extra;
    // Track 0 has no extra component, so the shared fallback value is returned with kOk: a missing
    // component is not an error.
    ASSERT_EQ(sampler.sampleExtra(&extra, 0), status::kOk);
    const vgVector& fallback = CAnimationDataVer::kNoExtraValue;
    expectNear(extra, fallback.x, fallback.y, fallback.z, 1.0f);
}

// Needs no fixture, since slerp is static and works on its arguments without a block or the heap.
TEST(AnimationSamplerSlerp, TakesTheShortPathAndBlendsNearlyEqualRotationsLinearly) {
    const vgQuaternion identity;
    const vgQuaternion flipped{0.0f, 0.0f, 0.0f, -1.0f};
    const vgQuaternion quarter{0.0f, 0.0f, std::sin(kPi / 4), std::cos(kPi / 4)};
    const vgQuaternion quarterFlipped{-quarter.x, -quarter.y, -quarter.z, -quarter.w};

    // Dot -1: the same rotation, so the negated second one equals the first.
    const vgQuaternion same = CAnimationSampler::slerp(identity, flipped, 0.3f);
    EXPECT_EQ(same.w, 1.0f);
    EXPECT_EQ(same.z, 0.0f);
    // The dot product is -cos(pi/4), so the second rotation is negated back to a quarter turn.
    // Half-way from no turn to pi/2 is pi/4, whose half angle pi/8 gives the expected sine and
    // cosine. Without the negation the blend would go the long way round.
    const vgQuaternion half = CAnimationSampler::slerp(identity, quarterFlipped, 0.5f);
    EXPECT_NEAR(half.z, std::sin(kPi / 8), 1e-6f);
    EXPECT_NEAR(half.w, std::cos(kPi / 8), 1e-6f);
    // Above the threshold the blend is linear and not normalised.
    const vgQuaternion near{0.0f, 0.0f, 0.0003f, 0.99999995f};
    const vgQuaternion linear = CAnimationSampler::slerp(identity, near, 0.5f);
    EXPECT_EQ(linear.z, 0.5f * 0.0003f);
    EXPECT_EQ(linear.w, 0.5f * 1.0f + 0.5f * 0.99999995f);
}

TEST_F(AnimationSampler, SampleTrackMatchesSampleTransform) {
    CAnimationSampler& sampler = attached(exactSource(6));
    sampler.setFrameTime(3.7f);
    // Frame offsets count from the start of the block, so this one pointer serves both as the
    // header argument and as the base of the key frames' data.
    const uint8_t* header = sampler.getData();
    const auto& data = *sampler.getAnimation();
    vgVector t1{1.0f, 1.0f, 1.0f, 1.0f}, s1{2.0f, 2.0f, 2.0f, 1.0f}, t2 = t1, s2 = s1;
    vgQuaternion r1, r2;
    ASSERT_EQ(sampler.sampleTransform(0, &t1, &r1, &s1), status::kOk);
    // This form takes the keys, their data and the time as arguments. They repeat what
    // setFrameTime(3.7f) chose, keys 3 and 4, so both calls have the same inputs and are compared
    // bit for bit.
    ASSERT_EQ(sampler.sampleTrack(&t2, &r2, &s2, header, 3, header + data.getFrameOffset(3), 4,
                                  header + data.getFrameOffset(4), 3.7f, 0),
              status::kOk);
    EXPECT_EQ(std::memcmp(&t1, &t2, sizeof t1), 0);
    EXPECT_EQ(std::memcmp(&r1, &r2, sizeof r1), 0);
    EXPECT_EQ(std::memcmp(&s1, &s2, sizeof s1), 0);

    // Frame data that is not the key's is refused, and nothing is written.
    const vgVector before = t2;
    // Key A is given as 3 while its data pointer is that of frame 4. The pointer is not null, yet
    // the mismatch is reported with the same status as a null argument.
    EXPECT_EQ(sampler.sampleTrack(&t2, &r2, &s2, header, 3, header + data.getFrameOffset(4), 4,
                                  header + data.getFrameOffset(4), 3.7f, 0),
              status::kNullArgument);
    EXPECT_EQ(std::memcmp(&t2, &before, sizeof before), 0);
}

// Key frames read through kept ones give the bits of a plain sample whatever changed since they were
// kept: the time, the key frames, the starting translation; a new pass reads the bytes again.
// The root reference's translation and rotation read through kept key frames against the plain
// sampleTranslation and sampleRotation, track by track (the extra-only track has neither).
void expectRootSamplesAsPlain(const CAnimationSampler& sampler, CAnimationSampler::KeptFrames (&kept)[3],
                              const vgVector& start, uint64_t pass, const char* what) {
    for (uint32_t track = 0; track < 3; ++track) {
        // Both sides start from the same translation, and below from the same rotation, so a
        // difference can come only from the sampling. Track 2, which has neither component, must
        // also end with equal bits on both paths.
        vgVector t1 = start, t2 = start;
        vgQuaternion r1{0.5f, 0.5f, 0.5f, 0.5f}, r2 = r1;
        // A failed ASSERT returns from this helper, not from the test that called it, so the
        // caller goes on with its next check.
        ASSERT_EQ(sampler.sampleTranslation(&t1, track), status::kOk);
        ASSERT_EQ(sampler.sampleRotation(&r1, track), status::kOk);
        ASSERT_EQ(sampler.sampleTranslationAndRotation(&t2, &r2, track, kept[track], pass), status::kOk);
        EXPECT_EQ(std::memcmp(&t1, &t2, sizeof t1), 0) << what << ", track " << track;
        EXPECT_EQ(std::memcmp(&r1, &r2, sizeof r1), 0) << what << ", track " << track;
    }
}

TEST_F(AnimationSampler, KeptKeyFramesGiveThePlainSampleForEveryInput) {
    CAnimationSampler& sampler = attached(exactSource(6));
    // One slot for each track, carried through all the steps without a reset, so each step meets
    // whatever the step before left behind. That makes the order of the steps below part of the
    // test.
    CAnimationSampler::KeptFrames kept[3];
    struct Step {
        const char* what;
        float time;
        vgVector start;
        uint64_t pass;
    };
    const vgVector a{1.0f, 2.0f, 3.0f, 1.0f};
    const vgVector b{-1.0f, 0.5f, 4.0f, 1.0f};
    // With six frames the key pairs are 1 and 2, then 2 and 3 for three steps, 4 and 5 at time
    // 4.0, and 0 and 1 at the end. Frame 2 thus moves from key B to key A, and the later steps
    // vary the time, the start or the pass over frames already kept.
    const Step steps[] = {
        {"between 1 and 2", 1.5f, a, 1},
        {"key B becomes key A", 2.5f, a, 1},
        {"the same keys at another time", 2.25f, a, 1},
        {"another starting translation", 2.25f, b, 1},
        {"on a key frame", 4.0f, b, 1},
        {"back to an earlier frame", 0.5f, a, 1},
        {"a new pass", 0.5f, a, 2},
    };
    for (const Step& step : steps) {
        sampler.setFrameTime(step.time);
        // Tracks 0 and 1 are compared for the full transform. The extra-only track is covered by
        // the helper below, which goes through all three.
        for (uint32_t track = 0; track < 2; ++track) {
            vgVector t1 = step.start, s1{2.0f, 2.0f, 2.0f, 1.0f}, t2 = t1, s2 = s1;
            vgQuaternion r1, r2;
            ASSERT_EQ(sampler.sampleTransform(track, &t1, &r1, &s1), status::kOk);
            ASSERT_EQ(sampler.sampleTransform(track, &t2, &r2, &s2, kept[track], step.pass), status::kOk);
            EXPECT_EQ(std::memcmp(&t1, &t2, sizeof t1), 0) << step.what << ", track " << track;
            EXPECT_EQ(std::memcmp(&r1, &r2, sizeof r1), 0) << step.what << ", track " << track;
            EXPECT_EQ(std::memcmp(&s1, &s2, sizeof s1), 0) << step.what << ", track " << track;
        }
        // The root samples use the same slots the full transform has just used, so frames kept by
        // one form must serve the other with no change in the result.
        expectRootSamplesAsPlain(sampler, kept, step.start, step.pass, step.what);
        // The rotation-only track stands where it starts, the moving one at (k, 2k, -k).
        vgVector t{step.start}, s{1.0f, 1.0f, 1.0f, 1.0f};
        vgQuaternion r;
        ASSERT_EQ(sampler.sampleTransform(1, &t, &r, &s, kept[1], step.pass), status::kOk);
        expectNear(t, step.start.x, step.start.y, step.start.z, 1.0f);
        t = step.start;
        ASSERT_EQ(sampler.sampleTransform(0, &t, &r, &s, kept[0], step.pass), status::kOk);
        // The start translation has no influence here because the track has its own. At time 2.5
        // the result is (2.5, 5, -2.5), which also guards against the plain and the kept sample
        // being wrong in the same way.
        expectNear(t, step.time, 2.0f * step.time, -step.time, 1.0f);
    }

    // Other bytes in the same place: the kept frames stand for the old ones until the pass changes.
    OmoSource shifted = exactSource(6);
    // Adding 10 to x in every frame changes the contents but not the layout, so old and new bytes
    // can be told apart by x alone.
    for (OmoValue& value : shifted.tracks[0].components[0]->frames) value[0] += 10.0f;
    const std::vector<uint8_t> moved = datatool::writeOmo(shifted);
    // Equal sizes let the copy below overwrite block_ without moving it, so the new contents sit
    // at the same address and length as the old.
    ASSERT_EQ(moved.size(), block_.size());
    std::copy(moved.begin(), moved.end(), block_.begin());
    ASSERT_EQ(sampler.attach(block_.data(), block_.size()), status::kOk);
    sampler.setFrameTime(0.5f);
    vgVector t{a}, s{1.0f, 1.0f, 1.0f, 1.0f};
    vgQuaternion r;
    // Frames 0 and 1 were kept under pass 2 by the last step, so x is still the old 0.5 although
    // the block now says 10.5. Attaching does not empty the slots, as they belong to the caller;
    // whoever changes the bytes must also change the pass.
    ASSERT_EQ(sampler.sampleTransform(0, &t, &r, &s, kept[0], 2), status::kOk);
    expectNear(t, 0.5f, 1.0f, -0.5f, 1.0f);
    t = a;
    // Pass 3 differs from the pass the slot was filled under, so the frames are read again and x
    // is 0.5 + 10.
    ASSERT_EQ(sampler.sampleTransform(0, &t, &r, &s, kept[0], 3), status::kOk);
    expectNear(t, 10.5f, 1.0f, -0.5f, 1.0f);

    // Key B past the last frame decodes nothing, kept or not; asked twice, it is decoded twice.
    sampler.setFrameTime(2.5f);
    // Must follow setFrameTime, which chooses both keys itself and would overwrite these. Index 9
    // lies past the last frame, 5.
    sampler.setKeyFrames(2, 9);
    expectRootSamplesAsPlain(sampler, kept, a, 3, "key B out of range");
    expectRootSamplesAsPlain(sampler, kept, a, 3, "key B out of range again");
}

TEST_F(AnimationSampler, FailedAttachLeavesNothingToSample) {
    // Starts from a good attachment so that the failed attach has something to drop: the old
    // animation is not kept as a fallback.
    CAnimationSampler& sampler = attached(exactSource(3));
    OmoSource damaged = exactSource(3);
    // Cuts the written block off at 40 bytes, so its contents end before its tables say they do.
    damaged.faults.truncateTo = 40;
    std::vector<uint8_t> bad = datatool::writeOmo(damaged);
    EXPECT_EQ(sampler.attach(bad.data(), bad.size()), status::kCorruptBlock);
    EXPECT_EQ(sampler.getAnimation(), nullptr);
    EXPECT_EQ(sampler.getData(), nullptr);

    vgVector v{1.0f, 2.0f, 3.0f, 4.0f};
    vgQuaternion q;
    // The same vector can stand for both translation and scale because nothing may be written. The
    // check of v.x at the end holds for all the calls in between.
    EXPECT_EQ(sampler.sampleTransform(0, &v, &q, &v), status::kNoData);
    EXPECT_EQ(sampler.sampleTranslation(&v, 0), status::kNoData);
    EXPECT_EQ(sampler.sampleRotation(&q, 0), status::kNoData);
    EXPECT_EQ(sampler.sampleExtra(&v, 0), status::kNoData);
    EXPECT_EQ(sampler.sampleTrack(&v, &q, &v, nullptr, 0, nullptr, 0, nullptr, 0.0f, 0), status::kNoData);
    // Returns a flag and not a status, so having no data reads as a plain no.
    EXPECT_EQ(sampler.hasTranslation(0), 0u);
    EXPECT_EQ(v.x, 1.0f);
}

// A block attached again under its content id is not checked again; any other id, none (0), or an
// id whose attach failed is checked, even at the same address.
TEST_F(AnimationSampler, OnlyTheSameContentIdSkipsTheChecks) {
    struct Step {
        uint64_t contentId;
        bool corrupt;  // the bytes at the address are damaged before this attach
        uint32_t expected;
    };
    // Id 7 again over damaged bytes is taken as the same content; id 8 at the same address is
    // checked; the failed attach forgot id 7; id 0 is always checked.
    const Step steps[] = {{7, false, status::kOk},
                          {7, true, status::kOk},
                          {8, false, status::kUnknownMagic},
                          {7, false, status::kUnknownMagic},
                          {0, false, status::kUnknownMagic}};
    block_ = datatool::writeOmo(exactSource(3));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.contentId);
        // Wipes the start of the block, which an attach that checks it reports as an unknown
        // magic. The damage stays for the later steps, so from here kOk means the checks were
        // skipped.
        if (step.corrupt) std::memset(block_.data(), 0, 4);
        EXPECT_EQ(sampler_.attach(block_.data(), block_.size(), false, step.contentId), step.expected);
    }
    block_ = datatool::writeOmo(exactSource(3));
    std::vector<uint8_t> other = datatool::writeOmo(exactSource(4));
    // The attach before this failed, so id 9 is new and the block is checked and remembered under
    // it.
    ASSERT_EQ(sampler_.attach(block_.data(), block_.size(), false, 9), status::kOk);
    // The same id with another block or size is another content.
    ASSERT_EQ(sampler_.attach(other.data(), other.size(), false, 9), status::kOk);
    // Four frames belong to the other block; three would mean the id alone had been taken as proof
    // of the same content.
    EXPECT_EQ(sampler_.getFrameCount(), 4u);
}

TEST_F(AnimationSampler, TrackOutOfRangeWritesNothing) {
    CAnimationSampler& sampler = attached(exactSource(3));
    vgVector v{1.0f, 2.0f, 3.0f, 4.0f};
    vgQuaternion q{0.5f, 0.5f, 0.5f, 0.5f};
    // The tracks are 0 to 2, so 3 is the first index out of range. The status differs from
    // kNoData, which stands for no attachment at all.
    EXPECT_EQ(sampler.sampleTransform(3, &v, &q, &v), status::kTrackOutOfRange);
    EXPECT_EQ(sampler.sampleRotation(&q, 3), status::kTrackOutOfRange);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(q.x, 0.5f);
}

// Degenerate values never come out as NaN: a time that is not a number samples key A, and values
// that overflow fall back on the bind values and the identity.
TEST_F(AnimationSampler, DegenerateInputGivesFixedFallbacks) {
    const float big = std::numeric_limits<float>::max();
    OmoSource source;
    source.frameCount = 2;
    OmoTrack track;
    // Both frames hold the largest float, and the blend at 0.5 adds two halves of it, which stays
    // finite. A large value by itself is no reason to fall back.
    track.components[0] = OmoChannel{0, {{big, 0.0f, 0.0f, 1.0f}, {big, 0.0f, 0.0f, 1.0f}}};
    // In float arithmetic the dot product of these two is minus infinity plus infinity, which is
    // not a number, so the rotation has to end as the identity.
    track.components[1] = OmoChannel{0, {{big, big, 0.0f, 0.0f}, {-big, big, 0.0f, 0.0f}}};
    track.components[2] = OmoChannel{0, {{big, 1.0f, 1.0f, 1.0f}, {big, 1.0f, 1.0f, 1.0f}}};
    source.tracks = {track};
    CAnimationSampler& sampler = attached(source);
    sampler.setFrameTime(0.5f);
    vgVector translation{0.5f, 0.5f, 0.5f, 0.0f};
    vgQuaternion rotation;
    // The largest float times this bind scale of 4 overflows, so the bind scale is returned in
    // place of the product.
    vgVector scale{4.0f, 1.0f, 1.0f, 0.0f};
    ASSERT_EQ(sampler.sampleTransform(0, &translation, &rotation, &scale), status::kOk);
    expectNear(translation, big, 0.0f, 0.0f, 1.0f);  // finite values pass through
    expectRotationNear(rotation, {0.0f, 0.0f, 0.0f, 1.0f});
    expectNear(scale, 4.0f, 1.0f, 1.0f, 1.0f);

    // The same fixture sampler under a second name: the first block is gone from here on, and the
    // reference above now sees this one too.
    CAnimationSampler& exact = attached(exactSource(3));
    // setTime leaves the keys alone, unlike setFrameTime, which would turn a time that is not a
    // number into keys 0 and 0. With keys 1 and 2 set by hand the result is frame 1, (1, 2, -1),
    // which shows that key A is used.
    exact.setTime(std::nanf(""));
    exact.setKeyFrames(1, 2);
    vgVector t{0.0f, 0.0f, 0.0f, 1.0f}, s{1.0f, 1.0f, 1.0f, 1.0f};
    vgQuaternion r;
    ASSERT_EQ(exact.sampleTransform(0, &t, &r, &s), status::kOk);
    expectNear(t, 1.0f, 2.0f, -1.0f, 1.0f);
}

// Each output falls back on its own, on a key frame and between two: a scale that overflows by the
// bind scale (or a bind scale that is not a number) gives the bind scale or the unit scale, a start
// translation that is not finite under a track without translation gives the origin; the other
// outputs are sampled as ever.
TEST_F(AnimationSampler, EachOutputFallsBackOnItsOwn) {
    const float big = std::numeric_limits<float>::max();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    OmoSource source;
    source.frameCount = 2;
    OmoTrack full, scaleOnly;
    // Half-way between the two frames the translation is (2, 3, 4) and the scale (3, 1, 1). The
    // expected values in the cases come from these and from the frames themselves.
    full.components[0] = OmoChannel{0, {{1.0f, 2.0f, 3.0f, 1.0f}, {3.0f, 4.0f, 5.0f, 1.0f}}};
    full.components[1] = OmoChannel{0, {aboutZ(0.0f), aboutZ(0.5f)}};
    full.components[2] = OmoChannel{0, {{2.0f, 1.0f, 1.0f, 1.0f}, {4.0f, 1.0f, 1.0f, 1.0f}}};
    scaleOnly.components[2] = OmoChannel{0, {{2.0f, 1.0f, 1.0f, 1.0f}, {4.0f, 1.0f, 1.0f, 1.0f}}};
    source.tracks = {full, scaleOnly};
    struct Case {
        const char* name;
        uint32_t track;
        float time;
        vgVector start, bindScale;
        vgVector translation, scale;
    };
    // In the first row x is 3 times the largest float, which overflows, so the finite bind scale
    // is returned. In the third row the bind scale itself has a bad y, so the whole scale becomes
    // 1, including the x that was fine. In the rows for track 1 a bad start gives the origin,
    // while the scale is still 3 * 1 and 1 * 2.
    const Case cases[] = {
        {"scale overflows between keys", 0, 0.5f, {9, 9, 9, 1}, {big, 1, 1, 0}, {2, 3, 4, 1}, {big, 1, 1, 1}},
        {"scale overflows on a key", 0, 1.0f, {9, 9, 9, 1}, {big, 1, 1, 0}, {3, 4, 5, 1}, {big, 1, 1, 1}},
        {"bind scale not a number", 0, 0.5f, {9, 9, 9, 1}, {1, nan, 1, 1}, {2, 3, 4, 1}, {1, 1, 1, 1}},
        {"infinite bind scale", 0, 0.0f, {9, 9, 9, 1}, {1, 1, inf, 1}, {1, 2, 3, 1}, {1, 1, 1, 1}},
        {"start not a number", 1, 0.5f, {nan, 0, 0, 1}, {1, 2, 1, 1}, {0, 0, 0, 1}, {3, 2, 1, 1}},
        {"infinite start on a key", 1, 1.0f, {0, -inf, 0, 0}, {1, 2, 1, 1}, {0, 0, 0, 1}, {4, 2, 1, 1}},
        {"finite start stands", 1, 0.5f, {5, 6, 7, 0}, {1, 1, 1, 1}, {5, 6, 7, 1}, {3, 1, 1, 1}},
    };
    CAnimationSampler& sampler = attached(source);
    for (const Case& c : cases) {
        sampler.setFrameTime(c.time);
        vgVector translation = c.start, scale = c.bindScale;
        // Starts away from the identity so that the scale-only track has to write the identity; a
        // rotation left untouched would fail.
        vgQuaternion rotation{0.5f, 0.5f, 0.5f, 0.5f};
        ASSERT_EQ(sampler.sampleTransform(c.track, &translation, &rotation, &scale), status::kOk) << c.name;
        // Compared as bytes, so the fallbacks must match exactly, down to the sign of a zero and
        // the w of 1.
        EXPECT_EQ(std::memcmp(&translation, &c.translation, sizeof translation), 0) << c.name;
        EXPECT_EQ(std::memcmp(&scale, &c.scale, sizeof scale), 0) << c.name;
        if (c.track == 0) {
            // The turn runs from 0 to 0.5 radians over one frame, so the angle is half the time.
            // It is checked in the rows with a bad scale too.
            expectRotationNear(rotation, aboutZ(0.5f * c.time));
        } else {
            const vgQuaternion identity{};
            EXPECT_EQ(std::memcmp(&rotation, &identity, sizeof rotation), 0) << c.name;
        }
    }
}

TEST_F(AnimationSampler, MapIsResetByAttachAndKeptWhenTheHeapRunsOut) {
    // The map can be sized and filled before anything is attached; its length is independent of
    // the number of tracks.
    ASSERT_EQ(sampler_.setMapLength(3), status::kOk);
    ASSERT_EQ(sampler_.setMapEntry(1, 17), status::kOk);
    EXPECT_EQ(sampler_.setMapEntry(3, 17), status::kTrackOutOfRange);
    EXPECT_EQ(sampler_.getMapEntry(1), 17u);
    // Reading past the end gives the same value as an unbound entry, so a caller cannot tell the
    // two apart from the result.
    EXPECT_EQ(sampler_.getMapEntry(3), CAnimationSampler::kNoBone);

    // More entries than the heap can hold. The failed request must leave the old map in place,
    // both its length and its entries.
    EXPECT_EQ(sampler_.setMapLength(0x00FFFFFF), status::kOutOfMemory);
    EXPECT_EQ(sampler_.getMapLength(), 3u);
    EXPECT_EQ(sampler_.getMapEntry(1), 17u);

    // Attaches without asking to keep the entries, so the binding to bone 17 is dropped.
    attached(exactSource(2));
    EXPECT_EQ(sampler_.getMapEntry(1), CAnimationSampler::kNoBone);
}

TEST_F(AnimationSampler, AttachClearsTheMapPastTheTracksAndForgetsTheResolvedMark) {
    // exactSource has 3 tracks; a 1-track block attached over a full map clears entries 1 and 2.
    OmoSource one = exactSource(2);
    one.tracks.resize(1);
    std::vector<uint8_t> three = datatool::writeOmo(exactSource(2));
    std::vector<uint8_t> single = datatool::writeOmo(one);
    // Stands in for bone data by its address alone; the mark compares pointers, and the value
    // behind them plays no part.
    int bones = 0;
    const void* boneData = &bones;
    ASSERT_EQ(sampler_.setMapLength(5), status::kOk);
    ASSERT_EQ(sampler_.attach(three.data(), three.size(), true, 3), status::kOk);
    for (uint32_t track = 0; track < 3; ++track) sampler_.setMapEntry(track, 10 + track);
    // Comes after the entries are set, because setting an entry forgets the mark.
    sampler_.setMapResolved(boneData);
    EXPECT_TRUE(sampler_.isMapResolvedFor(boneData));
    EXPECT_FALSE(sampler_.isMapResolvedFor(nullptr));

    struct Step {
        const char* what;
        std::vector<uint8_t>* block;
        uint64_t contentId;
        bool keep;
        bool resolved;         // the mark after the attach
        uint32_t entries[3];   // the map after the attach
    };
    // Each step starts from the map the one before left. The second keeps entry 0 because the
    // block still has track 0, and clears 1 and 2. The third attaches the same content again, but
    // without keeping, so even entry 0 goes, and the mark with it.
    const Step steps[] = {
        {"the same block under its id, entries kept", &three, 3, true, true, {10, 11, 12}},
        {"a shorter block", &single, 4, true, false, {10, CAnimationSampler::kNoBone, CAnimationSampler::kNoBone}},
        {"the same block without keeping entries", &single, 4, false, false,
         {CAnimationSampler::kNoBone, CAnimationSampler::kNoBone, CAnimationSampler::kNoBone}},
    };
    for (const Step& step : steps) {
        // Set again for every step, since the step before may have dropped it; otherwise a lost
        // mark would prove nothing about this attach.
        sampler_.setMapResolved(boneData);
        ASSERT_EQ(sampler_.attach(step.block->data(), step.block->size(), step.keep,
                                  step.contentId),
                  status::kOk)
            << step.what;
        EXPECT_EQ(sampler_.isMapResolvedFor(boneData), step.resolved) << step.what;
        for (uint32_t track = 0; track < 3; ++track)
            EXPECT_EQ(sampler_.getMapEntry(track), step.entries[track]) << step.what << " " << track;
    }
    // Entries set after a clear are cleared again by the next shorter attach; setting one forgets the mark.
    sampler_.setMapEntry(4, 7);
    // Block and id are those of the last attach, yet entry 4 lies past the single track and is
    // still cleared. Recognising the content skips the checks, not this clearing.
    ASSERT_EQ(sampler_.attach(single.data(), single.size(), true, 4), status::kOk);
    EXPECT_EQ(sampler_.getMapEntry(4), CAnimationSampler::kNoBone);
    sampler_.setMapResolved(boneData);
    sampler_.setMapEntry(0, 1);
    EXPECT_FALSE(sampler_.isMapResolvedFor(boneData));
}

TEST_F(AnimationSampler, TakesTheAttachmentOfTheSameBlockUnderAResolvedMapOnly) {
    std::vector<uint8_t> three = datatool::writeOmo(exactSource(2));
    // Equal bytes at another address, for the case where the contents match but the block is not
    // the one held.
    std::vector<uint8_t> copy = three;
    // Both hold 0, so the two bone data differ by address only.
    int bones = 0, otherBones = 0;
    const void* boneData = &bones;
    // The held sampler as a play leaves it: the block under id 3, tracks 0-2 bound, resolved.
    const auto hold = [&](CAnimationSampler& held) {
        ASSERT_EQ(held.setMapLength(5), status::kOk);
        ASSERT_EQ(held.attach(three.data(), three.size(), true, 3), status::kOk);
        for (uint32_t track = 0; track < 3; ++track) held.setMapEntry(track, 10 + track);
        held.setMapResolved(boneData);
    };
    enum Change { kNone, kMapEntrySet, kShorterMap };
    struct Case {
        const char* what;
        std::vector<uint8_t>* block;
        std::size_t size;
        uint64_t contentId;
        const void* boneData;
        Change change;
        bool taken;
    };
    // The first row meets every condition, and each later row breaks one of them. A refusal
    // therefore points at the condition that is named.
    const Case cases[] = {
        {"the same block, id and bone data", &three, three.size(), 3, boneData, kNone, true},
        {"another content id", &three, three.size(), 4, boneData, kNone, false},
        {"no content id", &three, three.size(), 0, boneData, kNone, false},
        {"another size", &three, three.size() - 4, 3, boneData, kNone, false},
        {"the same bytes elsewhere", &copy, copy.size(), 3, boneData, kNone, false},
        {"other bone data", &three, three.size(), 3, &otherBones, kNone, false},
        {"a map entry set since the resolution", &three, three.size(), 3, boneData, kMapEntrySet, false},
        {"a map of another length", &three, three.size(), 3, boneData, kShorterMap, false},
    };
    for (const Case& c : cases) {
        CAnimationSampler held;
        hold(held);
        // Changing an entry forgets the mark, so the held map no longer counts as resolved even
        // for the right bone data.
        if (c.change == kMapEntrySet) held.setMapEntry(1, 20);
        CAnimationSampler sampler;
        ASSERT_EQ(sampler.setMapLength(c.change == kShorterMap ? 4 : 5), status::kOk);
        // The root bone and the time belong to the sampler that takes, not to the attachment. They
        // are set beforehand to show that they stay, whether or not anything is taken.
        sampler.setRootBone(7);
        sampler.setFrameTime(0.5f);
        EXPECT_EQ(sampler.takeAttachment(held, c.block->data(), c.size, c.contentId, c.boneData), c.taken)
            << c.what;
        // When taken, the pointer is the held block's own, so those bytes must outlive this
        // sampler as well. When refused, the sampler stays without data.
        EXPECT_EQ(sampler.getData(), c.taken ? three.data() : nullptr) << c.what;
        EXPECT_EQ(sampler.getContentId(), c.taken ? 3u : 0u) << c.what;
        EXPECT_EQ(sampler.isMapResolvedFor(boneData), c.taken) << c.what;
        for (uint32_t track = 0; track < 5; ++track) {
            // Tracks 0 to 2 bring their bones 10 to 12. Entries 3 and 4 have no track and stay
            // unbound even when the map is taken.
            const uint32_t bound = c.taken && track < 3 ? 10 + track : CAnimationSampler::kNoBone;
            EXPECT_EQ(sampler.getMapEntry(track), bound) << c.what << " " << track;
        }
        EXPECT_EQ(sampler.getRootBone(), 7u) << c.what;
        EXPECT_EQ(sampler.getTime(), 0.5f) << c.what;
    }

    // What was taken samples as the held block does, and a later attach of it is the same block.
    CAnimationSampler held, sampler;
    hold(held);
    ASSERT_EQ(sampler.setMapLength(5), status::kOk);
    ASSERT_TRUE(sampler.takeAttachment(held, three.data(), three.size(), 3, boneData));
    // Keeps the entries under the id that came with the attachment. The mark survives, so the
    // block was recognised as the one already attached.
    ASSERT_EQ(sampler.attach(three.data(), three.size(), true, 3), status::kOk);
    EXPECT_TRUE(sampler.isMapResolvedFor(boneData));
    EXPECT_EQ(sampler.getTrackCount(), 3u);
    // Each sampler has its own time, so both have to be set before their samples can be compared.
    held.setFrameTime(1.25f);
    sampler.setFrameTime(1.25f);
    vgVector a{0.0f, 0.0f, 0.0f, 1.0f}, b = a;
    ASSERT_EQ(held.sampleTranslation(&a, 0), status::kOk);
    ASSERT_EQ(sampler.sampleTranslation(&b, 0), status::kOk);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST_F(AnimationSampler, LowTracksFollowTheMapAndTheBlock) {
    OmoSource one = exactSource(2);
    one.tracks.resize(1);
    OmoSource nine = exactSource(2);
    // Nine copies of the rotation-only track, one more than the list of low tracks has room for.
    nine.tracks.assign(9, nine.tracks[1]);
    std::vector<uint8_t> three = datatool::writeOmo(exactSource(2));
    std::vector<uint8_t> single = datatool::writeOmo(one);
    std::vector<uint8_t> many = datatool::writeOmo(nine);
    const uint32_t none = CAnimationSampler::kNoBone;
    const auto expectLow = [&](const CAnimationSampler& sampler, std::vector<uint32_t> tracks, bool unbound,
                               const char* what) {
        const CAnimationSampler::LowTracks* low = sampler.getLowTracks();
        ASSERT_NE(low, nullptr) << what;
        EXPECT_EQ(std::vector<uint32_t>(low->track, low->track + low->count), tracks) << what;
        EXPECT_EQ(low->anyUnbound, unbound) << what;
    };
    ASSERT_EQ(sampler_.setMapLength(10), status::kOk);
    ASSERT_EQ(sampler_.attach(three.data(), three.size(), true, 3), status::kOk);
    expectLow(sampler_, {}, true, "nothing bound");
    sampler_.setMapEntry(0, 2);
    // kLowBones is the first bone number that no longer counts as low. Track 1 is bound but not
    // listed, so the list is {0, 2} and nothing is unbound. The list holds track numbers in track
    // order, not the bones.
    sampler_.setMapEntry(1, CAnimationSampler::kLowBones);
    sampler_.setMapEntry(2, 0);
    expectLow(sampler_, {0, 2}, false, "a bone past the low ones");
    // No call asks for a new list: after each change of an entry, the next getLowTracks must
    // already reflect it.
    sampler_.setMapEntry(1, 3);
    expectLow(sampler_, {0, 1, 2}, false, "an entry changed");
    sampler_.setMapEntry(2, none);
    expectLow(sampler_, {0, 1}, true, "an entry unbound");
    // Only the tracks of the block count, not the length of the map. With one track, which is
    // bound, nothing is unbound although nine entries are empty.
    ASSERT_EQ(sampler_.attach(single.data(), single.size(), true, 4), status::kOk);
    expectLow(sampler_, {0}, false, "a shorter block clears the rest");
    // The shorter block cleared entries 1 and 2, and going back to three tracks does not restore
    // them, so track 0 stands alone and the other two are unbound.
    ASSERT_EQ(sampler_.attach(three.data(), three.size(), true, 3), status::kOk);
    expectLow(sampler_, {0}, true, "a longer block");

    CAnimationSampler copy;
    ASSERT_EQ(copy.copyFrom(sampler_), status::kOk);
    expectLow(copy, {0}, true, "a copy");
    ASSERT_EQ(sampler_.attach(many.data(), many.size(), true, 9), status::kOk);
    // Alternates between bones 0 and 1, so all nine tracks are low. The list cannot hold them and
    // null is returned in place of a cut-off list; a caller must then go through the map itself.
    for (uint32_t track = 0; track < 9; ++track) sampler_.setMapEntry(track, track % 2);
    EXPECT_EQ(sampler_.getLowTracks(), nullptr) << "more low tracks than are listed";
    sampler_.setMapEntry(8, none);
    expectLow(sampler_, {0, 1, 2, 3, 4, 5, 6, 7}, true, "the list full");
    // The copy already had a list for its earlier map, {0}. Copying has to replace that too, or
    // the old list would be served for the new map.
    ASSERT_EQ(copy.copyFrom(sampler_), status::kOk);
    expectLow(copy, {0, 1, 2, 3, 4, 5, 6, 7}, true, "a copy taken over a built list");
    // A new length gives an empty map even when it is shorter, so tracks 0 and 1 lose their bones
    // as well.
    ASSERT_EQ(sampler_.setMapLength(2), status::kOk);
    expectLow(sampler_, {}, true, "a new map");
}

TEST_F(AnimationSampler, SampleKeyNamesTheBytesTheTimeAndTheKeys) {
    block_ = datatool::writeOmo(exactSource(4));
    CAnimationSampler::SampleKey key, other;
    ASSERT_EQ(sampler_.attach(block_.data(), block_.size()), status::kOk);
    EXPECT_FALSE(sampler_.getSampleKey(&key)) << "bytes without a content id may change";
    // The same bytes at the same address, now under a content id, which is what allows a key to be
    // given.
    ASSERT_EQ(sampler_.attach(block_.data(), block_.size(), false, 5), status::kOk);
    sampler_.setFrameTime(1.5f);
    ASSERT_TRUE(sampler_.getSampleKey(&key));
    ASSERT_TRUE(sampler_.getSampleKey(&other));
    EXPECT_TRUE(key == other);
    sampler_.setFrameTime(1.25f);
    ASSERT_TRUE(sampler_.getSampleKey(&other));
    EXPECT_FALSE(key == other) << "time";
    sampler_.setFrameTime(1.5f);
    // Time 1.5 chooses keys 1 and 2; this changes key B alone, so the time is equal and only the
    // key frames can make the difference.
    sampler_.setKeyFrames(1, 1);
    ASSERT_TRUE(sampler_.getSampleKey(&other));
    EXPECT_FALSE(key == other) << "key frames";
    // Brings the keys back to 1 and 2, leaving the content id as the one thing meant to differ in
    // the last comparison.
    sampler_.setFrameTime(1.5f);
    ASSERT_EQ(sampler_.attach(block_.data(), block_.size(), false, 6), status::kOk);
    ASSERT_TRUE(sampler_.getSampleKey(&other));
    EXPECT_FALSE(key == other) << "content id";
}

TEST_F(AnimationSampler, CopyTakesTheAnimationAndTheMapOrNothing) {
    CAnimationSampler& source = attached(exactSource(4));
    ASSERT_EQ(source.setMapLength(2), status::kOk);
    source.setMapEntry(0, 5);
    source.setFrameTime(1.5f);
    source.setRootBone(3);

    CAnimationSampler copy;
    ASSERT_EQ(copy.copyFrom(source), status::kOk);
    EXPECT_EQ(copy.getMapEntry(0), 5u);
    EXPECT_EQ(copy.getRootBone(), 3u);
    // The copy has an animation object of its own, so the two samplers do not share one.
    EXPECT_NE(copy.getAnimation(), source.getAnimation());
    vgVector a, b;
    ASSERT_EQ(source.sampleTranslation(&a, 0), status::kOk);
    ASSERT_EQ(copy.sampleTranslation(&b, 0), status::kOk);
    // Both give x at time 1.5, so the copy took the time and the keys along with the animation.
    EXPECT_EQ(a.x, b.x);

    // With no heap left, the copy keeps what it had.
    std::vector<void*> taken;
    // Takes blocks of each size until none is left, then halves the size, down to 16 bytes. Large
    // blocks alone would leave gaps in which the copy's small allocations could still succeed.
    for (std::size_t size = kvAnimation::kDefaultHeapSize; size >= 16; size /= 2) {
        while (void* block = kvAnimation::allocate(size, 16)) taken.push_back(block);
    }
    // A fresh sampler, so keeping what it had means no animation and an empty map. Either one
    // being set would be a half-finished copy.
    CAnimationSampler other;
    EXPECT_EQ(other.copyFrom(source), status::kOutOfMemory);
    EXPECT_EQ(other.getAnimation(), nullptr);
    EXPECT_EQ(other.getMapLength(), 0u);
    // Given back before the fixture takes the heap down.
    for (void* block : taken) kvAnimation::free(block);
}

}  // namespace
