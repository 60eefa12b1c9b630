/*
 * Runs seven cameras on one shared environment and copies the pose of the one in charge into
 * itself. Each update takes up a mode request, chains follow and then adjust onto the mode camera,
 * updates the cameras in array order and picks the output. The interpolation camera is the output
 * while a mode change is blending, and the flat view matrix is rebuilt last.
 */
#include "presentation/camera_component.h"

namespace zl::draw {

CameraComponent::CameraComponent(float scale)
    : Camera(nullptr),
      shared_(scale),
      side_(&shared_),
      animation_(&shared_),
      parameterDriven_(&shared_),
      debug_(&shared_),
      follow_(&shared_),
      adjust_(&shared_),
      interpolate_(&shared_),
      cameras_{&side_, &animation_, &parameterDriven_, &debug_, &follow_, &adjust_, &interpolate_},
      shake_(getMatrix()) {
    // The base part is built before the environment it is to point to.
    environment_ = &shared_;
    distance_ = 2.0f * scale;
    for (Camera* c : {static_cast<Camera*>(&side_), static_cast<Camera*>(&animation_),
                      static_cast<Camera*>(&parameterDriven_), static_cast<Camera*>(&debug_)})
        c->setEnabled(true);
    setEnabled(true);
    copyFrom(camera(output_));
    refreshView();
}

void CameraComponent::requestMode(int32_t mode, float timeMs) {
    requested_ = mode;
    interpolationMs_ = timeMs;
}

void CameraComponent::setFocusPositions(const BattleCore::Vector& a, const BattleCore::Vector& b) {
    shared_.focusA = a;
    shared_.focusB = b;
}

int32_t CameraComponent::getOverlayIndex() const {
    if (adjust_.isEnabled()) return kAdjust;
    if (follow_.isEnabled()) return kFollow;
    return current_;
}

void CameraComponent::update() {
    if (!isEnabled()) return;
    if (requested_ != current_) {
        current_ = requested_;
        // An overlay's pose is gone once it is not chained: blend from a copy of the last output.
        const bool fromOverlay = output_ >= kFollow;
        const Camera* source = fromOverlay ? static_cast<const Camera*>(this) : &camera(output_);
        Camera* target = adjust_.isEnabled()   ? static_cast<Camera*>(&adjust_)
                         : follow_.isEnabled() ? static_cast<Camera*>(&follow_)
                                               : &camera(current_);
        interpolate_.start(source, target, fromOverlay, interpolationMs_);
        interpolate_.setStyle(CameraInterpolate::kStyleLinear);
    }
    int32_t k = current_;
    if (follow_.isEnabled()) {
        follow_.setSource(&camera(k));
        k = kFollow;
    }
    if (adjust_.isEnabled()) {
        adjust_.setSource(&camera(k));
        k = kAdjust;
    }
    // The target is set anew on each update, so an overlay switched on or off mid-blend moves the
    // end of the blend.
    if (interpolate_.isBlending()) interpolate_.setTarget(&camera(k));
    // The array order matters: modes first, then follow, adjust and interpolation, so that each
    // overlay reads a source already updated in this pass.
    for (Camera* c : cameras_) c->update();
    // Asked again after the updates, because the last step of a blend leaves no time remaining and
    // the output then goes straight to the overlay or mode camera.
    output_ = interpolate_.isBlending() ? kInterpolate : getOverlayIndex();
    copyFrom(camera(output_));
    refreshView();
}

void CameraComponent::refreshView() {
    Matrix view;
    getViewMatrix(&view);
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j) view_[i * 4 + j] = view[i][j];
}

}  // namespace zl::draw
