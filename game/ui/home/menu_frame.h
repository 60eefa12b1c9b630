#pragma once
// The frame around the menu screens, in its least form: it switches between its home layout and the
// layout of the other screens.
#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class MenuFrame : public BaseBehaviour {
public:
    // Shown in the home layout only, and in the other layout only.
    platform::Ref<platform::GameObject> HomeLayout;
    platform::Ref<platform::GameObject> OtherLayout;

    bool get_HomeLayout() const { return home_; }
    void SetHomeLayout(bool home);

private:
    bool home_ = false;
};
