/*
 * Computes poses from a replaceable function instead of animation data. A test registers lengths
 * first; playAnimation then notes what runs on a layer, and a target weight of 1 picks the layer
 * that is posed. Two buffers hold the results: calcPose fills the line buffer and the output,
 * calcPoseUpTo the output alone, and calcSecondaryMotion copies the lines over the output. Edits
 * made to the lines between calcPose and calcSecondaryMotion therefore reach the final matrices.
 */
#pragma once
// A skeleton stand-in for the fighter tests: named bones with parents, animations known by length,
// and a pose function giving each bone's model-space matrix of an animation at a frame. Poses are
// evaluated under the world matrix the way the fighter expects of the component (bone · world), and
// the calls the fighter makes beyond posing are logged.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "presentation/animation_component.h"

namespace fighter_test {

class FakeSkeletonAnimation : public external_component::CAnimationComponent {
public:
    using Matrix = kvAnimation::vgMatrix44;
    struct Bone {
        std::string name;
        uint32_t parent;
    };
    using PoseFunction =
        std::function<Matrix(const std::string& set, const std::string& motion, float frame, int bone)>;

    explicit FakeSkeletonAnimation(std::vector<Bone> bones, int layers = 4)
        : CAnimationComponent(2, layers), bones_(std::move(bones)), layers_(layers) {
        output_.resize(bones_.size());
        lines_.resize(bones_.size());
        // The default pose ignores set, motion and frame. Since a pose is in model space, offsets
        // are not summed along parents: bones 1, 2 and 3 all get 1 in m[3][1], not 1, 2 and 3.
        pose_ = [](const std::string&, const std::string&, float, int bone) {
            Matrix m;
            m.m[3][1] = bone == 0 ? 0.0f : 1.0f;
            return m;
        };
    }

    void addAnimation(const std::string& set, const std::string& motion, float length) {
        lengths_[{set, motion}] = length;
    }
    void setPose(PoseFunction pose) { pose_ = std::move(pose); }

    // What the fighter asked for besides posing.
    std::vector<std::string> boundSkeletons;
    std::vector<std::string> registeredSets;
    std::vector<int> settleCounts;
    std::vector<float> advanceScales;
    std::pair<int, int> weaponBones{-1, -1};
    // When set, each frame's secondary matrices come in a buffer of their own, handed out to be held
    // as the component does.
    bool shareSecondary = false;

    void bindSkeletonFromList(const vesk::ResourceList&, const char* name, const char*, const char*,
                              const char*, const char*, float) override {
        boundSkeletons.push_back(name);
    }
    int addAnimationSet(const vesk::ResourceList&, const std::string& set) override {
        registeredSets.push_back(set);
        return kOk;
    }
    int removeAnimationSet(const std::string&) override { return kOk; }
    void clearAnimations() override {}

    int playAnimation(const std::string& set, const std::string& motion, int layer, float frame) override {
        // A motion has to be registered with addAnimation before it can play; the length itself is
        // not checked, so one registered with length 0 still plays.
        if (lengths_.count({set, motion}) == 0 || layer < 0 || layer >= layers_) return kMissing;
        playing_[layer] = {set, motion, frame};
        return kOk;
    }
    int setLayerTargetWeight(int layer, float weight) override {
        // Only a weight of exactly 1 moves the choice. Lower weights are accepted without effect,
        // so a layer fading out stays the posed one until another reaches 1.
        if (weight == 1.0f) fullLayer_ = layer;
        return kOk;
    }
    int setLayerSpeed(int layer, float) override { return layer >= 0 && layer < layers_ ? kOk : kBadLayer; }
    int setLayerBlendSpeed(int layer, float) override {
        return layer >= 0 && layer < layers_ ? kOk : kBadLayer;
    }
    // The chosen layer number is kept, so a motion started again on this layer is posed without
    // setting the weight anew.
    void stopLayer(int layer) override { playing_.erase(layer); }
    void stopAllLayers() override {
        playing_.clear();
        fullLayer_ = -1;
    }
    float getAnimationFrameCount(const std::string& set, const std::string& motion) const override {
        auto found = lengths_.find({set, motion});
        return found != lengths_.end() ? found->second : 0.0f;
    }

    void calcPoseUpTo(int bone) override {
        // Bones after the given one keep their earlier matrices. An index past the end poses all
        // bones, and a negative one poses none.
        for (int b = 0; b <= bone && b < boneCount(); ++b) output_[b] = posed(b);
    }
    void calcPose() override {
        for (int b = 0; b < boneCount(); ++b) lines_[b] = output_[b] = posed(b);
    }
    void calcSecondaryMotion(int count) override {
        settleCounts.push_back(count);
        output_ = lines_;
        // A new buffer is made for each frame instead of refilling the old one, so a holder of an
        // earlier frame keeps that frame's matrices unchanged.
        if (shareSecondary) held_ = std::make_shared<const std::vector<Matrix>>(lines_);
    }
    std::shared_ptr<const std::vector<Matrix>> shareSecondaryMatrices() const override {
        return shareSecondary ? held_ : nullptr;
    }
    void setWeaponBones(int a, int b) override { weaponBones = {a, b}; }
    float setSwingTimeScale(float scale) override {
        advanceScales.push_back(scale);
        return scale;
    }

    const Matrix* getOutputMatrices() const override { return output_.data(); }
    const Matrix* getSecondaryMatrices() const override { return output_.data(); }
    const Matrix* getAnimationMatrices() const override { return lines_.data(); }
    Matrix* editAnimationMatrices() override { return lines_.data(); }
    // The root index is one past the last named bone, so it matches no entry in the bone list or
    // in the matrix buffers.
    int getRootBoneIndex() const override { return boneCount(); }
    uint32_t findBoneIndex(const char* name) const override {
        for (size_t i = 0; i < bones_.size(); ++i) {
            if (bones_[i].name == name) return static_cast<uint32_t>(i);
        }
        return kNoBone;
    }
    int getBoneCount() const override { return boneCount(); }
    uint32_t getParentBoneIndex(int bone) const override {
        return bone >= 0 && bone < boneCount() ? bones_[static_cast<size_t>(bone)].parent : kNoBone;
    }

    // The evaluated line buffer, as a test sets it before a blend.
    std::vector<Matrix>& lines() { return lines_; }

private:
    struct Playing {
        std::string set;
        std::string motion;
        float frame = 0.0f;
    };

    int boneCount() const { return static_cast<int>(bones_.size()); }
    Matrix posed(int bone) const {
        Matrix local;
        // With no layer chosen, fullLayer_ is -1, which playAnimation never stores, so the lookup
        // fails and the pose function gets empty names and frame 0. The same happens when the
        // chosen layer has been stopped.
        auto found = playing_.find(fullLayer_);
        if (found != playing_.end())
            local = pose_(found->second.set, found->second.motion, found->second.frame, bone);
        else
            local = pose_({}, {}, 0.0f, bone);
        // The world matrix is read at the time of posing, so moving the component afterwards does
        // not change matrices already computed.
        const Matrix& world = worldMatrix();
        return kvAnimation::multiplyMatrix44(&local, &world);
    }

    std::vector<Bone> bones_;
    int layers_;
    std::map<std::pair<std::string, std::string>, float> lengths_;
    std::map<int, Playing> playing_;
    std::shared_ptr<const std::vector<Matrix>> held_;
    int fullLayer_ = -1;
    PoseFunction pose_;
    std::vector<Matrix> output_;
    std::vector<Matrix> lines_;
};

}  // namespace fighter_test
