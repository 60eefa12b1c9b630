#pragma once
// One sample of an auto-play clip as a bar on the clip's time line: its anchors span the sample's
// frames as fractions of the clip's last frame, coloured by whether a card was used meanwhile.
#include <cstdint>

#include "game/battle/auto_sample.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

class AutoSampleBarItemView : public BaseBehaviour {
public:
    platform::Ref<platform::Graphic> Bar;
    platform::Ref<platform::RectTransform> Rect;
    // Optional: a click selects the bar's sample in its clip item.
    platform::Ref<platform::Button> Button;
    platform::Color NoCardColor{0.4f, 0.4f, 0.4f, 1.0f};
    platform::Color CardColor{1.0f, 0.6f, 0.1f, 1.0f};

    // lastFrame: the clip's last frame (0 for a clip without samples).
    void SetSample(const AutoSample& sample, int64_t lastFrame);
};
