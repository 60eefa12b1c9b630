#pragma once
// A test driver for weapon trails: three trails switched as a group and a fourth one alone, from six
// on-screen buttons.
#include <array>

#include "game/debug/effects/weapon_trail.h"
#include "platform/anim/animation.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class WeaponTrailDemo : public platform::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr std::array<const char*, 6> kCaptions = {"Single trail", "Single off", "Single fade",
                                                             "Group trails", "Group off",  "Group fade"};

    platform::Ref<platform::Animation> animation;
    std::array<platform::Ref<WeaponTrail>, 3> groupTrails;
    platform::Ref<WeaponTrail> singleTrail;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnGUI();
    void PlayAnimation() const;
    template <class Action>
    void ForGroup(Action action) const;

    int guiId_ = -1;
};
