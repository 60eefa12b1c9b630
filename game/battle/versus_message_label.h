#pragma once
// Shows the text the other side of a versus link sent, as text only and cut to the label's length,
// followed by a fixed suffix.
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class VersusMessageLabel : public platform::Behaviour {
public:
    static constexpr const char* kSuffix = " ...";

    platform::Ref<platform::Text> Label;

    void SetMessage(std::string_view message);
};
