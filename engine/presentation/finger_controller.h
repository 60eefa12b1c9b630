#pragma once
// The hand poses of a fighter: each hand holds its pose sheet (common set "001") at the frame of its
// pose, or plays a named finger animation frame by frame; every change cross-fades over 8 frames on
// the hand's two layers of the fighter's animation component.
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
    static constexpr int32_t kNamedAnimation = -1;
    static constexpr float kFadeRate = 0.125f;
    static constexpr const char* kPoseSet = "001";
    static constexpr const char* kDefaultLeftPose = "001_handkamae_l";
    static constexpr const char* kDefaultRightPose = "001_handkamae_r";

    struct Hand {
        bool firstPlay = true;
        int32_t currentLayer = 0;
        float upperWeight = 0.0f;
        float frame = 0.0f;
        // The named finger animation; empty while a pose is shown.
        std::string name;
        // 0-51 (any frame with setFingerPoseAny), -1 while a named animation plays.
        int32_t pose = 0;
    };

    FingerController(std::weak_ptr<external_component::CAnimationComponent> animation, int32_t baseLayer,
                     std::string leftSheet, std::string rightSheet);

    // Registers the list's animations as set "001".
    void addFingerSet(const vesk::ResourceList& list);
    // Restricts each hand's layers to its bones; 1 only when both hands' bones exist.
    bool bindFingers();
    // Pose 0 to 51 on hand 0 (left), 1 (right) or 2 (both); other poses and hands are ignored.
    void setFingerPose(int32_t pose, int32_t hand);
    // As setFingerPose for any frame of the sheet.
    void setFingerPoseAny(int32_t pose, int32_t hand);
    // A named finger animation from frame 0; an empty or null name is ignored.
    void playFingerAnimation(const char* name, int32_t hand, bool force);
    // Replays the selected hands at once (after a reset of the layers).
    void refreshFingers(int32_t hand);
    void updateFingers(float step);

    const Hand& hand(int index) const {
        return hands_[static_cast<size_t>(index == kRight ? kRight : kLeft)];
    }
    bool isBound() const { return bound_; }
    int32_t baseLayer() const { return baseLayer_; }

private:
    int32_t lowerLayer(int index) const { return baseLayer_ + 2 * index; }
    void resetHands();
    // Plays name at frame on the hand's next layer (or its lower one on a first play or with force).
    bool playOnHand(int index, const std::string& name, float frame, bool force);
    void showPose(int index, int32_t pose, bool force);
    void playNamed(int index, const std::string& name, float frame, bool force);
    template <class Apply>
    void forHands(int32_t hand, Apply apply);

    std::array<Hand, kHandCount> hands_;
    std::weak_ptr<external_component::CAnimationComponent> animation_;
    int32_t baseLayer_;
    std::array<std::string, kHandCount> sheets_;
    bool bound_ = false;
};
