#pragma once
// A screen whose controller selects one of its tabs on request. Declared here for the home screen's
// service context, which caches it; the screens implement it.
class ITabbedScreen {
public:
    virtual ~ITabbedScreen() = default;
    virtual void SelectTab(int tab) = 0;
};
