#pragma once
// The online-match screen's message line.
#include <string>
#include <string_view>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class MatchMessagePanel : public BaseBehaviour {
public:
    platform::Ref<platform::Text> Label;

    void SetText(std::string text);
    // A "{0}" format filled with one argument.
    void SetText(std::string_view format, const std::string& argument);
    std::string GetText() const;
};
