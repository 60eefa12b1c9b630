/*
 * Formats a float count through the "{0}" pattern into the bound text, and does nothing when no
 * text is bound.
 */
#pragma once
// A count shown as text.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/text_format.h"
#include "platform/ui/text.h"

class ItemCountWidget : public BaseBehaviour {
public:
    platform::Ref<platform::Text> CountText;

    void SetCount(float count) {
        if (CountText) CountText->setText(platform::Format("{0}", {count}));
    }
};
