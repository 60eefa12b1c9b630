#pragma once
// Keeps its object's rect transform from wake on, for code that places the object.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

class RectTransformHolder : public BaseBehaviour {
public:
    const platform::Ref<platform::RectTransform>& get_Rect() const { return rect_; }
    void set_Rect(platform::Ref<platform::RectTransform> rect) { rect_ = std::move(rect); }

protected:
    void Awake() override {
        BaseBehaviour::Awake();
        rect_ = GetComponent<platform::RectTransform>();
    }

private:
    platform::Ref<platform::RectTransform> rect_;
};
