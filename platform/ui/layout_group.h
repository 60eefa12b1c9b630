#pragma once

// Horizontal and vertical layout groups, layout elements and content size fitters, and the pass that
// resolves them: preferred sizes bottom-up, then each group places its active children top-down
// (from the top-left corner, in hierarchy order), nested to any depth.

#include "platform/core/behaviour.h"
#include "platform/ui/rect_offset.h"

namespace platform {

class RectTransform;

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0.0f;
    // Whether the group sets its children's size along each axis (to their preferred size), and
    // whether children share the group's spare room along it.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    virtual bool vertical() const = 0;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    bool vertical() const override { return false; }
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    bool vertical() const override { return true; }
};

// Preferred sizes that override what a rectangle would report (negative: not set).
class LayoutElement final : public Behaviour {
public:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    bool ignoreLayout = false;
};

class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

class LayoutRebuilder {
public:
    // Resolves every group and fitter at and below the rectangle, then sets the changed flag of each
    // rectangle there that moved or changed shape since the previous pass. Canvases run it every frame
    // (see Canvas::ForceUpdateCanvases).
    static void ForceUpdate(RectTransform& root);
    // A rectangle's preferred width and height: its group's content, else its layout element or text,
    // else its current size.
    static float PreferredWidth(const RectTransform& rect);
    static float PreferredHeight(const RectTransform& rect);
};

}  // namespace platform
