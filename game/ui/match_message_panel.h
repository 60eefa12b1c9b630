#pragma once
// The online-match screen's status line: a text, and an animator with the open and closed bool
// parameters of the screen's popup widgets.
#include <string>
#include <string_view>

#include "game/framework/base_behaviour.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class MatchMessagePanel : public BaseBehaviour {
public:
    platform::Ref<platform::Text> Label;
    platform::Ref<platform::Animator> Animator;

    // Sets the open parameter and clears the closed one.
    void Open();
    // The reverse, only while open.
    void Close();

    void SetText(std::string text);
    // A "{0}" format filled with one argument.
    void SetText(std::string_view format, const std::string& argument);
    std::string GetText() const;
};
