#pragma once
// A skeleton stand-in for the motion-line tests, which check the order of the layer calls: it knows a
// few animations by length, poses bones from a function of (animation, frame, bone) for the layer
// that currently has full weight, and logs every layer call the motion engine makes. The other
// motion tests run on the real component over a small built skeleton (small_skeleton.h).
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "presentation/animation_component.h"

namespace motion_test {

class FakeAnimationComponent : public external_component::CAnimationComponent {
public:
    enum class Op { Play, Weight, PrimaryRate, SecondaryRate, Clear, Reset, PoseUpTo, World };
    struct Call {
        Op op;
        int layer = -1;
        float value = 0.0f;  // weight, rate, frame or bone
        std::string set;
        std::string motion;
    };
    struct LayerState {
        std::string set;
        std::string motion;
        float frame = 0.0f;
        float weight = 0.0f;
    };
    // Pose of one bone of an animation at a frame.
    using PoseFunction = std::function<kvAnimation::vgMatrix44(
        const std::string& set, const std::string& motion, float frame, int bone)>;

    static constexpr int kBones = 8;

    explicit FakeAnimationComponent(int layers = 4) : CAnimationComponent(2, layers), layerStates(layers) {
        output_.resize(kBones);
        pose_ = [](const std::string&, const std::string&, float frame, int bone) {
            // The root walks one unit of x per frame; every other bone sits 10 units above it.
            kvAnimation::vgMatrix44 m;
            m.m[3][0] = frame;
            m.m[3][1] = bone == 0 ? 0.0f : 10.0f;
            return m;
        };
    }

    void addAnimation(const std::string& set, const std::string& motion, float length) {
        lengths_[{set, motion}] = length;
    }
    void setPose(PoseFunction pose) { pose_ = std::move(pose); }

    std::vector<Call> calls;
    std::vector<LayerState> layerStates;

    void clearLog() { calls.clear(); }
    void log(Op op, int layer = -1, float value = 0.0f, const std::string& set = {},
             const std::string& motion = {}) {
        calls.push_back(Call{op, layer, value, set, motion});
    }
    std::vector<Call> callsOf(Op op) const {
        std::vector<Call> out;
        for (const Call& call : calls) {
            if (call.op == op) out.push_back(call);
        }
        return out;
    }

    void setWorldMatrix(const kvAnimation::vgMatrix44& matrix) override {
        CAnimationComponent::setWorldMatrix(matrix);
        log(Op::World);
    }
    int playAnimation(const std::string& set, const std::string& motion, int layer, float frame) override {
        log(Op::Play, layer, frame, set, motion);
        if (lengths_.count({set, motion}) == 0 || layer < 0 ||
            layer >= static_cast<int>(layerStates.size())) {
            return kMissing;
        }
        layerStates[layer].set = set;
        layerStates[layer].motion = motion;
        layerStates[layer].frame = frame;
        return kOk;
    }
    int setLayerTargetWeight(int layer, float weight) override {
        log(Op::Weight, layer, weight);
        if (layer >= 0 && layer < static_cast<int>(layerStates.size())) layerStates[layer].weight = weight;
        return kOk;
    }
    int setLayerSpeed(int layer, float value) override {
        log(Op::PrimaryRate, layer, value);
        return layer >= 0 && layer < static_cast<int>(layerStates.size()) ? kOk : kBadLayer;
    }
    int setLayerBlendSpeed(int layer, float value) override {
        log(Op::SecondaryRate, layer, value);
        return layer >= 0 && layer < static_cast<int>(layerStates.size()) ? kOk : kBadLayer;
    }
    void stopLayer(int layer) override {
        log(Op::Clear, layer);
        if (layer >= 0 && layer < static_cast<int>(layerStates.size())) layerStates[layer] = LayerState{};
    }
    void stopAllLayers() override {
        log(Op::Reset);
        for (LayerState& layer : layerStates) layer = LayerState{};
    }
    float getAnimationFrameCount(const std::string& set, const std::string& motion) const override {
        auto found = lengths_.find({set, motion});
        return found != lengths_.end() ? found->second : 0.0f;
    }
    void calcPoseUpTo(int bone) override {
        log(Op::PoseUpTo, -1, static_cast<float>(bone));
        for (kvAnimation::vgMatrix44& m : output_) m = kvAnimation::vgMatrix44{};
        for (const LayerState& layer : layerStates) {
            if (layer.weight != 1.0f || layer.motion.empty()) continue;
            for (int b = 0; b <= bone && b < kBones; ++b)
                output_[b] = pose_(layer.set, layer.motion, layer.frame, b);
            return;
        }
    }
    const kvAnimation::vgMatrix44* getOutputMatrices() const override { return output_.data(); }
    int getBoneCount() const override { return kBones; }

private:
    std::map<std::pair<std::string, std::string>, float> lengths_;
    std::vector<kvAnimation::vgMatrix44> output_;
    PoseFunction pose_;
};

}  // namespace motion_test
