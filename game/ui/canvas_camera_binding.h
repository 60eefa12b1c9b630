#pragma once
// Lets a panel's canvas render with a camera it is handed (the UI camera of the view stack).
#include "platform/core/behaviour.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

class CanvasCameraBinding : public platform::Behaviour {
public:
    // The canvas on this object (or below it) renders with the camera from now on.
    void SetCamera(platform::Camera* camera) {
        camera_ = platform::Ref<platform::Camera>(camera);
        if (const platform::Ref<platform::Canvas> canvas =
                gameObject().GetComponentInChildren<platform::Canvas>(true))
            canvas->setWorldCamera(camera);
    }
    platform::Camera* camera() const { return camera_.get(); }

private:
    platform::Ref<platform::Camera> camera_;
};
