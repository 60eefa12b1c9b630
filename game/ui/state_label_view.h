#pragma once
// A view of one state out of several: showing a state hides the six other elements, shows the state's
// own and writes its label.
#include <array>
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class StateLabelView : public BaseBehaviour {
public:
    static constexpr int kHiddenCount = 6;

    std::array<platform::Ref<platform::GameObject>, kHiddenCount> Hidden;
    platform::Ref<platform::GameObject> Shown;
    platform::Ref<platform::Text> Label;

    void ShowState(const std::string& label);
};
