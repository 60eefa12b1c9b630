#pragma once
// A screen whose controller selects one of its tabs on request.
class ITabbedScreen {
public:
    virtual ~ITabbedScreen() = default;
    virtual void SelectTab(int tab) = 0;
};
