// A fighter's frame on the animation component, in the order the fighter calls it: the motion layers
// replayed at their frames, the root bone posed, the finger and face controllers, the full pose, the
// secondary motion and the copy of the secondary matrices. The 150-bone character of bench_skeleton.h
// (helper bones, 8 shapes, 30 swing bones) with 12 layers:
//   BM_FighterFrame       one swing sub-step, as every frame after the first
//   BM_FighterFirstFrame  the 60 sub-steps of the first visible frame
// Each reports allocs_per_frame: every heap request (the engine's operator new and the animation library
// heap) made during the timed frames, after the bind. The label is a digest of the model matrices of a
// fresh fighter's first 100 frames: a change of speed that keeps the results keeps it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_data.h"
#include "base/resource/resource_list.h"
#include "base/resource/type_codes.h"
#include "bench_heap_counter.h"
#include "bench_resources.h"
#include "bench_skeleton.h"
#include "presentation/anim/bone_resource_data.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/animation_component.h"
#include "presentation/face_controller.h"
#include "presentation/finger_controller.h"
#include "tools/datatool/omo_writer.h"

using bench::g_allocations;
using bench::g_counting;
using bench::listOf;
using bench::loaded;

namespace {

// run() uses the layer number as an index into Fighter::motions, so that list needs at least this
// many names.
constexpr int kMotionLayers = 4;
constexpr int kFrames = 30;

// Builds a sheet for the bones from firstBone up to, but not including, firstBone + bones. The
// phase shifts the rotation so that sheets differ. It must keep 0.29 + phase at or below 1, or the
// square root below gets a negative argument; the largest phase used here is 0.2, which reaches
// 0.49.
std::vector<uint8_t> animationBytes(uint32_t firstBone, uint32_t bones, float phase) {
    datatool::OmoSource source;
    source.frameCount = kFrames;
    for (uint32_t b = firstBone; b < firstBone + bones; ++b) {
        datatool::OmoTrack track;
        track.boneId = b;
        datatool::OmoChannel rotation;
        rotation.encoding = 3;
        datatool::OmoChannel translation;
        translation.encoding = 0;
        for (int f = 0; f < kFrames; ++f) {
            const float a = 0.01f * static_cast<float>(f) + phase;
            // A unit quaternion about x, with a as the sine of half the angle: a = 0.1 gives w =
            // sqrt(0.99), about 0.995.
            rotation.frames.push_back({a, 0.0f, 0.0f, std::sqrt(1.0f - a * a)});
            translation.frames.push_back({0.0f, 0.01f * static_cast<float>(f), 0.0f, 1.0f});
        }
        track.components[datatool::kOmoRotation] = rotation;
        // The test is on the skeleton's bone index, not the position in the sheet, so the face
        // sheet, which starts at bone 8, holds rotations only.
        if (b < 2) track.components[datatool::kOmoTranslation] = translation;
        source.tracks.push_back(track);
    }
    return datatool::writeOmo(source);
}

// The character bound with its motions, finger sheets and face sheet, and its two controllers.
struct Fighter {
    // Shared with both controllers, which receive it in their constructors.
    std::shared_ptr<external_component::CAnimationComponent> component;
    std::unique_ptr<FingerController> fingers;
    std::unique_ptr<FaceController> face;
    std::vector<kvAnimation::vgMatrix44> model = std::vector<kvAnimation::vgMatrix44>(bench::kCharacterBones);
    const std::string set = "002";
    const std::vector<std::string> motions = {"walk", "guard", "lean", "breath"};
    // A whole number held as a float. run() advances it before use, so the first call plays frame
    // 1.
    float frame = 0.0f;

    Fighter() {
        kvAnimation::initialize();
        if (!kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr)) std::abort();
        const uint32_t fingersFirst = bench::kCharacterGroups[0];
        // Names for chosen bone indices. Left and right finger bones alternate from fingersFirst
        // on: the left hand is named at offsets 0 and 8, the right at 1 and 9. Both finger sheets
        // below cover these ten bones, and the face sheet covers bones 8 and 9.
        const std::map<uint32_t, std::string> names = {{8, "L_Mayu1_Joint"},
                                                       {9, "R_LipE_Joint"},
                                                       {fingersFirst, "L_FingerBase"},
                                                       {fingersFirst + 8, "L_Pinky3"},
                                                       {fingersFirst + 1, "R_FingerBase"},
                                                       {fingersFirst + 9, "R_Pinky3"}};
        std::vector<std::shared_ptr<vesk::ResourceData>> resources{
            loaded(std::make_shared<vesk::BoneResourceData>(), vesk::kTypeBone, "002",
                   bench::characterBytes(names)),
            loaded(std::make_shared<vesk::ResourceDataGeneral>(), vesk::kTypeHelperBone, "002",
                   bench::characterHelperBytes()),
            loaded(std::make_shared<vesk::ResourceDataGeneral>(), vesk::kTypeSwingBone, "002",
                   bench::characterSwingBytes()),
            loaded(std::make_shared<vesk::ResourceDataGeneral>(), vesk::kTypeAnimation, "system_face_002",
                   animationBytes(8, 2, 0.0f))};
        // Each motion drives the whole of group 0 with its own phase, from 0 for "walk" to 0.15
        // for "breath". The resource name is the one run() passes to playAnimation.
        for (size_t m = 0; m < motions.size(); ++m)
            resources.push_back(
                loaded(std::make_shared<vesk::ResourceDataGeneral>(), vesk::kTypeAnimation, motions[m],
                       animationBytes(0, bench::kCharacterGroups[0], 0.05f * static_cast<float>(m))));
        component = std::make_shared<external_component::CAnimationComponent>(2, 12);
        component->bindSkeletonFromList(listOf(std::move(resources)), set.c_str(), nullptr, "_CAM", nullptr,
                                        nullptr, 1.0f);
        // run() copies kCharacterBones matrices out of the component, so a skeleton of another
        // size must stop here.
        if (!component->isBound() || component->getBoneCount() != static_cast<int>(bench::kCharacterBones))
            std::abort();
        fingers = std::make_unique<FingerController>(component, 4, FingerController::kDefaultLeftPose,
                                                     FingerController::kDefaultRightPose);
        // The sheets are added before bindFingers, whose failure ends the run.
        fingers->addFingerSet(
            listOf({loaded(std::make_shared<vesk::ResourceDataGeneral>(), vesk::kTypeAnimation,
                           "001_handkamae_l", animationBytes(fingersFirst, 10, 0.1f)),
                    loaded(std::make_shared<vesk::ResourceDataGeneral>(), vesk::kTypeAnimation,
                           "001_handkamae_r", animationBytes(fingersFirst, 10, 0.2f))}));
        if (!fingers->bindFingers()) std::abort();
        fingers->setFingerPose(4, FingerController::kBoth);
        face = std::make_unique<FaceController>(component, 8);
        // Both names are set before bindFace. The second repeats the name under which the face
        // sheet was loaded above.
        face->animationSetName = set;
        face->faceAnimationName = "system_face_002";
        if (!face->bindFace()) std::abort();
        face->setExpression(0, 10.0f);
        // Plays the long first frame here, ahead of any timing or allocation counting, so the
        // frames that callers run are later ones.
        run(60);
    }
    // The controllers go first because they were given the component; after them this reset drops
    // the fighter's own reference, and only then is the library finalized.
    ~Fighter() {
        face.reset();
        fingers.reset();
        component.reset();
        while (kvAnimation::finalize() != 0) {
        }
    }
    void run(int subSteps) {
        // Runs through 0 to 28 and starts over: 27 goes to 28, while 28 + 1 reaches kFrames - 1
        // and gives 0. A full cycle is 29 calls.
        frame = frame + 1.0f >= kFrames - 1 ? 0.0f : frame + 1.0f;
        for (int layer = 0; layer < kMotionLayers; ++layer) {
            component->playAnimation(set, motions[static_cast<size_t>(layer)], layer, frame);
            // The first motion has full weight and the three above it a quarter each.
            component->setLayerTargetWeight(layer, layer == 0 ? 1.0f : 0.25f);
        }
        kvAnimation::vgMatrix44 world;
        // The offset grows by 0.01 a frame up to 0.28 and drops back to 0 with the frame counter,
        // so the world matrix changes on every call.
        world.m[3][0] = 0.01f * frame;
        component->setWorldMatrix(world);
        component->calcPoseUpTo(0);
        component->setWorldMatrix(world);
        component->setSwingTimeScale(1.0f);
        // The left hand steps through poses 0 to 7 with the frame, frame 13 giving pose 5, while
        // the right hand keeps pose 4 from the constructor.
        fingers->setFingerPose(static_cast<int32_t>(frame) % 8, FingerController::kLeft);
        fingers->updateFingers(1.0f);
        face->updateFace(1.0f);
        component->calcPose();
        component->calcSecondaryMotion(subSteps);
        // Read after calcSecondaryMotion so that the copy holds this frame's result. poseDigest
        // hashes that copy.
        const kvAnimation::vgMatrix44* secondary = component->getSecondaryMatrices();
        std::copy(secondary, secondary + bench::kCharacterBones, model.begin());
        benchmark::DoNotOptimize(model.data());
    }
};

// FNV-1a over the bytes of the model matrices after each frame.
std::string poseDigest(int subSteps) {
    // A fighter of its own, so the digest does not depend on how many iterations the timing takes.
    // The frame run by the constructor is not hashed. The hash covers the raw bytes, so even a
    // last-bit rounding difference in one matrix changes the label.
    Fighter fighter;
    uint64_t digest = 14695981039346656037ull;
    for (int f = 0; f < 100; ++f) {
        fighter.run(subSteps);
        const auto* bytes = reinterpret_cast<const unsigned char*>(fighter.model.data());
        for (size_t i = 0; i < fighter.model.size() * sizeof(kvAnimation::vgMatrix44); ++i)
            digest = (digest ^ bytes[i]) * 1099511628211ull;
    }
    char text[32];
    // 12 characters of text, 16 hex digits and the terminator make 29, within the 32 of the
    // buffer.
    std::snprintf(text, sizeof text, "pose digest %016llx", static_cast<unsigned long long>(digest));
    return text;
}

void runFrames(benchmark::State& state, int subSteps) {
    // The digest's fighter is destroyed, and the library finalized with it, before the timed
    // fighter sets the library up again.
    state.SetLabel(poseDigest(subSteps));
    Fighter fighter;
    // The library's counter keeps running, so its start value is subtracted later, while the
    // engine's counter is simply zeroed. Both happen after the fighter is built, which leaves its
    // set-up out.
    const uint64_t libraryBefore = kvAnimation::getAllocationCount();
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) fighter.run(subSteps);
    g_counting = false;
    const double frames = static_cast<double>(state.iterations());
    // Engine and library requests are added: 6000 and 3000 over 3000 frames give 3. The test on
    // frames avoids a division by zero.
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() +
                            static_cast<int64_t>(kvAnimation::getAllocationCount() - libraryBefore)) /
        (frames > 0 ? frames : 1);
}

void BM_FighterFrame(benchmark::State& state) {
    runFrames(state, 1);
}
// The fighter is not rebuilt between iterations, so every timed frame does 60 sub-steps on
// secondary motion that is already under way.
void BM_FighterFirstFrame(benchmark::State& state) {
    runFrames(state, 60);
}

BENCHMARK(BM_FighterFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FighterFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
