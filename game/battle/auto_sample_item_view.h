#pragma once
// One sample of an auto-play clip as three texts: the action it pressed, when it began and when it
// ended (seconds of the clip).
#include <string>

#include "game/battle/auto_sample.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class AutoSampleItemView : public BaseBehaviour {
public:
    // Seconds with two decimals.
    static constexpr const char* kTimeFormat = "%.2f";

    platform::Ref<platform::Text> ActionText;
    platform::Ref<platform::Text> StartText;
    platform::Ref<platform::Text> EndText;

    // Null empties the three texts.
    void SetSample(const AutoSample* sample);
    // The label of the first action kind whose mask shares a bit with the input word, else the word
    // as a decimal number.
    static std::string ActionName(int32_t input);
};
