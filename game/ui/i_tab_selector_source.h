#pragma once
// A tabbed panel's component that hands out its tab selector, so that whoever opens the panel can
// pick the tab to show.
class TabSelector;

class ITabSelectorSource {
public:
    virtual ~ITabSelectorSource() = default;
    virtual TabSelector* get_TabSelector() = 0;
};
