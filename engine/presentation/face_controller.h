#pragma once
// The facial animation of a fighter: ranges of its face sheet (expressions from a fixed table) or a
// named face animation, cross-faded over two layers of the fighter's animation component, with
// blinking at random intervals while the face is neutral and an expression applied after a delay.
#include <cstdint>
#include <memory>
#include <string>

namespace external_component {
class CAnimationComponent;
}

class FaceController {
public:
    static constexpr int32_t kDefaultExpression = 0;
    static constexpr int32_t kBlinkExpression = 1;
    static constexpr int32_t kNamedAnimation = -1;
    static constexpr int32_t kExpressionCount = 19;
    static constexpr const char* kFirstFaceBone = "L_Mayu1_Joint";
    static constexpr const char* kLastFaceBone = "R_LipE_Joint";
    enum BlinkState : int32_t { kBlinkWaiting = 0, kBlinking = 1, kBlinkOff = 2 };

    FaceController(std::weak_ptr<external_component::CAnimationComponent> animation, int32_t baseLayer);

    // Restricts both face layers to the face bones; false (and the controller stays off, both layers
    // at weight 0) while the skeleton lacks them.
    bool bindFace();
    // Expression id from the table (others show the neutral face but keep their id) with a fade.
    void setExpression(int32_t expression, float fadeFrames);
    // The expression applies once the delay (frames) has run out in updateFace; a later call
    // replaces it, and any play before then cancels it.
    void scheduleExpression(int32_t expression, float delayFrames, float fadeFrames);
    // A named face animation from its first to its last frame; a null name is ignored.
    void playFaceAnimation(const char* name);
    // Three values kept for the face update of the host.
    void setParameters(int32_t mode, float a, float b);
    // Replays the current face at once (after a reset of the layers).
    void refreshFace();
    void updateFace(float step);

    bool isBound() const { return active_; }
    int32_t baseLayer() const { return baseLayer_; }
    int32_t currentLayer() const { return currentLayer_; }
    float upperWeight() const { return upperWeight_; }
    int32_t expression() const { return expression_; }
    float blendFrames() const { return fadeTime_; }
    const std::string& animationName() const { return animationName_; }
    float frame() const { return frame_; }
    int32_t blinkState() const { return blinkState_; }
    float blinkTimer() const { return blinkTimer_; }
    int32_t parameterMode() const { return parameterMode_; }
    float parameterA() const { return parameterA_; }
    float parameterB() const { return parameterB_; }
    // A delay of 0 means no expression is pending.
    float pendingDelay() const { return pendingDelay_; }
    int32_t pendingExpression() const { return pendingExpression_; }
    float pendingBlendFrames() const { return pendingFadeTime_; }

    // Written when the fighter binds its character.
    std::string animationSetName;
    std::string faceAnimationName;

private:
    // False when nothing was played.
    bool playFaceRange(const std::string& name, bool loop, bool force, float start, float end);
    void playExpression(int32_t expression, bool force);
    static float drawBlinkTimer();

    bool firstPlay_ = true;
    int32_t currentLayer_;
    float upperWeight_ = 0.0f;
    std::string animationName_;
    float frame_ = 0.0f;
    float loopStart_ = 0.0f;
    float endFrame_ = 0.0f;
    bool loop_ = false;
    int32_t expression_ = kDefaultExpression;
    float fadeTime_ = 0.0f;
    std::weak_ptr<external_component::CAnimationComponent> animation_;
    int32_t baseLayer_;
    int32_t blinkState_ = kBlinkWaiting;
    float blinkTimer_;
    bool active_ = false;
    float pendingDelay_ = 0.0f;
    float pendingFadeTime_ = 0.0f;
    int32_t pendingExpression_ = kDefaultExpression;
    int32_t parameterMode_ = 0;
    float parameterA_ = 0.0f;
    float parameterB_ = 0.0f;
};
