#pragma once
// The hand poses of a fighter: a left and a right pose from the common hand-pose set "001", kept
// on the finger layers of the fighter's animation component. The component draws the poses; the
// controller keeps which pose each hand plays and how long it has played.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vesk {
class ResourceList;
}
namespace external_component {
class CAnimationComponent;
}

class FingerController {
public:
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    static constexpr int kBoth = 2;
    static constexpr int kHandCount = 2;
    static constexpr int32_t kMaxPose = 51;
    static constexpr const char* kPoseSet = "001";
    static constexpr const char* kDefaultLeftPose = "001_handkamae_l";
    static constexpr const char* kDefaultRightPose = "001_handkamae_r";

    // What one hand plays: a numbered pose, or a named one when the name is not empty.
    struct Hand {
        int32_t pose = -1;
        std::string name;
        float time = 0.0f;
    };

    FingerController(std::weak_ptr<external_component::CAnimationComponent> animation, int32_t layers,
                     std::string defaultLeft, std::string defaultRight);

    // Registers the common hand poses (set "001") of the common motion list 1 with the animation
    // component.
    void setHandData(const vesk::ResourceList& commonMotionList1);
    // Binds the finger layers; false while the component has no skeleton.
    bool bind();
    // Pose 0 to 51 on hand 0 (left), 1 (right) or 2 (both); larger poses and other hands are ignored.
    void setPose(int32_t pose, int32_t hand);
    // As setPose without the range test of the pose.
    void setPoseIndex(int32_t pose, int32_t hand);
    // A named pose; an empty or null name is ignored.
    void setPoseByName(const char* name, int32_t hand, int32_t flag);
    void update(float timeScale);
    // Hand 0, 1 or 2 back to its default pose.
    void reset(int32_t hand);

    const Hand& hand(int index) const {
        return hands_[static_cast<size_t>(index == kRight ? kRight : kLeft)];
    }
    bool isBound() const { return bound_; }
    int32_t layerCount() const { return layers_; }

private:
    template <class Apply>
    void forHands(int32_t hand, Apply apply);

    std::weak_ptr<external_component::CAnimationComponent> animation_;
    int32_t layers_;
    std::array<std::string, kHandCount> defaults_;
    std::array<Hand, kHandCount> hands_;
    bool bound_ = false;
};
