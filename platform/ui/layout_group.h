#pragma once

// Horizontal and vertical layout groups, layout elements and content size fitters, and the pass that
// resolves them: preferred sizes bottom-up, then each group places its active children top-down
// (from the top-left corner, in hierarchy order), nested to any depth.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/ui/rect_offset.h"

namespace platform {

class RectTransform;

// The settings of a layout component are public fields: each lists itself so that the canvas pass
// can see them change (LayoutRebuilder::SettingsChanged) without walking the hierarchy.
class LayoutSettings {
public:
    using Values = std::array<float, 10>;
    LayoutSettings(const LayoutSettings&) = delete;
    LayoutSettings& operator=(const LayoutSettings&) = delete;
    virtual Values values() const = 0;

protected:
    LayoutSettings();
    virtual ~LayoutSettings();

private:
    friend class LayoutRebuilder;
    std::optional<Values> seen_;
};

class LayoutGroup : public Behaviour, public LayoutSettings {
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
    Values values() const override;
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
class LayoutElement final : public Behaviour, public LayoutSettings {
public:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    bool ignoreLayout = false;
    Values values() const override;
};

class ContentSizeFitter final : public Behaviour, public LayoutSettings {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    Values values() const override;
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
    // Whether any layout component's settings differ from when this was last asked (a new one counts).
    static bool SettingsChanged();
    // The ForceUpdate calls so far: what a canvas pass that found nothing changed did not add to.
    static std::uint64_t updateCount();
};

}  // namespace platform
