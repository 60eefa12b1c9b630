#pragma once
// What a page asks the shared popup widgets to show: plain records the pages build once and push
// into the widgets each time they come up.
#include <functional>
#include <string>

struct PopupMessageDef {
    std::string title;
    std::string message;
    // -1: no countdown.
    int seconds = -1;
    std::function<void()> onTimeout;
};

struct PopupButtonDef {
    std::string label;
    bool enabled = true;
    std::function<void()> action;
};

struct PopupStatusTextDef {
    std::string text;
};
