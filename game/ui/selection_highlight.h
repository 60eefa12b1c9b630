#pragma once

// The colour a list item's highlight graphic shows while selected, kept while it shows transparent
// black otherwise.

#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/ui/graphic.h"

class SelectionHighlight {
public:
    // Saves the graphic's colour and clears it.
    void Take(const platform::Ref<platform::Graphic>& graphic) {
        graphic_ = graphic;
        if (platform::Graphic* target = graphic_.get()) {
            saved_ = target->color();
            target->setColor(kCleared);
        }
    }
    void Show(bool selected) const {
        if (platform::Graphic* target = graphic_.get()) target->setColor(selected ? saved_ : kCleared);
    }

private:
    static constexpr platform::Color kCleared{0.0f, 0.0f, 0.0f, 0.0f};
    platform::Ref<platform::Graphic> graphic_;
    platform::Color saved_{};
};
