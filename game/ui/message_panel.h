#pragma once
// A panel that shows one message: an inner object and the text in it.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class MessagePanel : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> innerObject;
    platform::Ref<platform::Text> messageText;

    // Puts the text in and shows the inner object.
    void ShowText(const std::string& text);
};
