#pragma once
// One badge of the home footer: the badge object and the text that shows its count.
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

struct FooterTab {
    // The first text among the badge's children; std::invalid_argument when the badge has none.
    explicit FooterTab(platform::GameObject& badge);

    platform::Ref<platform::Text> Label;
    platform::Ref<platform::GameObject> Badge;
};
