#pragma once
// What an online-match popup asks the screen's panels to show: a countdown, a button and a message.
#include <functional>
#include <string>

#include "platform/core/object.h"

struct MatchTimerRequest {
    std::string key;
    platform::Ref<platform::Object> object;
    int seconds = 0;
    std::function<void()> onExpired;
};

struct MatchButtonRequest {
    std::string key;
    std::function<void()> onPressed;
    int value = 0;
};

struct MatchMessageRequest {
    std::string text;
};
