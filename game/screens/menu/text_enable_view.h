#pragma once
// A text written and a behaviour switched in one call.
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class TextEnableView : public BaseBehaviour {
public:
    platform::Ref<platform::Text> Label;
    platform::Ref<platform::Behaviour> Target;

    void Set(const std::string& text, bool enabled);
};
