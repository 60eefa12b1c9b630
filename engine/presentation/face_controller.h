#pragma once
// The facial animation of a fighter: an expression from the controller's table or a named face
// animation, played on the face layers of the fighter's animation component once they are bound.
#include <cstdint>
#include <memory>
#include <string>

namespace external_component {
class CAnimationComponent;
}

class FaceController {
public:
    static constexpr int32_t kDefaultExpression = 0;

    FaceController(std::weak_ptr<external_component::CAnimationComponent> animation, int32_t layers);

    // Binds the face layers; false (and the controller stays off) while the skeleton has no bones.
    bool bind();
    // Cancels a pending expression.
    void setExpression(int32_t expression, float blendFrames);
    // The expression applies once the delay (frames) has run out in update; a later call replaces
    // it, and any expression change or face animation before then cancels it.
    void scheduleExpression(int32_t expression, float delayFrames, float blendFrames);
    // A named face animation; a null name is ignored. Cancels a pending expression.
    void playAnimation(const char* name);
    // Three values the face update reads.
    void setParameters(int32_t mode, float a, float b);
    void update(float timeScale);
    // The default expression again.
    void reset();

    bool isBound() const { return bound_; }
    int32_t layerCount() const { return layers_; }
    int32_t expression() const { return expression_; }
    float blendFrames() const { return blendFrames_; }
    const std::string& animationName() const { return animationName_; }
    float time() const { return time_; }
    int32_t parameterMode() const { return parameterMode_; }
    float parameterA() const { return parameterA_; }
    float parameterB() const { return parameterB_; }
    // A delay of 0 means no expression is pending.
    float pendingDelay() const { return pendingDelay_; }
    int32_t pendingExpression() const { return pendingExpression_; }
    float pendingBlendFrames() const { return pendingBlendFrames_; }

    // Written when the fighter binds its character.
    std::string animationSetName;
    std::string faceAnimationName;

private:
    std::weak_ptr<external_component::CAnimationComponent> animation_;
    int32_t layers_;
    bool bound_ = false;
    int32_t expression_ = kDefaultExpression;
    float blendFrames_ = 0.0f;
    std::string animationName_;
    float time_ = 0.0f;
    int32_t parameterMode_ = 0;
    float parameterA_ = 0.0f;
    float parameterB_ = 0.0f;
    float pendingDelay_ = 0.0f;
    float pendingBlendFrames_ = 0.0f;
    int32_t pendingExpression_ = kDefaultExpression;
};
