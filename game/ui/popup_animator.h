#pragma once
// The open and closed bool parameters that every online popup widget and page animator has.
#include "platform/anim/animator.h"

namespace PopupAnimator {

inline constexpr const char* kOpenParameter = "Open";
inline constexpr const char* kClosedParameter = "Closed";

inline void Open(platform::Animator* animator) {
    if (!animator) return;
    animator->SetBool(kOpenParameter, true);
    animator->SetBool(kClosedParameter, false);
}

inline bool IsOpen(const platform::Animator* animator) {
    return animator && animator->GetBool(kOpenParameter);
}

// Closes only what is open.
inline void Close(platform::Animator* animator) {
    if (!IsOpen(animator)) return;
    animator->SetBool(kOpenParameter, false);
    animator->SetBool(kClosedParameter, true);
}

}  // namespace PopupAnimator
