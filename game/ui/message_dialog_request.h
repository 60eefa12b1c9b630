#pragma once

// What a message dialog shows: texts, one button or a yes/no pair, and the button callbacks.

#include <functional>
#include <string>

class MessageDialog;

struct MessageDialogRequest {
    static constexpr int kYesNo = 0;
    static constexpr int kSingleButton = 1;
    static constexpr const char* kDefaultPrefab = "MessageDialog";

    std::string PrefabName = kDefaultPrefab;
    std::string Title;
    std::string Message;
    int Mode = kSingleButton;
    std::string ButtonLabel;
    std::string YesLabel;
    std::string NoLabel;
    std::function<void(MessageDialog&)> OnYes;
    std::function<void(MessageDialog&)> OnNo;
};
