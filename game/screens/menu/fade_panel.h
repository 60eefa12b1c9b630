#pragma once
// A canvas group faded in or out, its object switched on before a fade-in and off once a fade-out ends.
// A later fade cancels the running one and goes on from the alpha reached.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

namespace platform {
class CanvasGroup;
}  // namespace platform

class FadePanel : public BaseBehaviour {
public:
    static constexpr float kDefaultFadeTime = 1.25f;
    static constexpr int kDefaultEase = 17;

    platform::Ref<platform::CanvasGroup> Group;
    float FadeInTime = kDefaultFadeTime;
    float FadeOutTime = kDefaultFadeTime;
    int Ease = kDefaultEase;

    void FadeShow(bool show);
};
