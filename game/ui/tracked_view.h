#pragma once

// A view the view stack follows while it is enabled; the most recently enabled one is the current view.

#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class TrackedView : public BaseBehaviour {
public:
    std::string ViewName;

    // For derived views; this base neither reads it nor calls the hooks.
    void SetReference(platform::Ref<platform::Object> reference) { reference_ = std::move(reference); }
    const platform::Ref<platform::Object>& reference() const { return reference_; }
    virtual void OnViewOpened() {}
    virtual void OnViewClosed() {}

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    platform::Ref<platform::Object> reference_;
};
