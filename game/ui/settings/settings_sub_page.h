#pragma once
// A page of the sub-page menu: shown while the menu's group state matches its mode. Pages 0 and 1 are
// set up through Setup, pages 2 and 3 through Begin.
#include "game/framework/base_behaviour.h"
#include "game/ui/ui_group_element.h"

class SettingsSubPage : public BaseBehaviour, public UiGroupElement {
public:
    virtual void Setup() { setUp_ = true; }
    virtual void Begin() { begun_ = true; }

    void InitializeElement() override {}
    void SetMode(int mode) override { mode_ = mode; }
    void SetAnchor(platform::RectTransform* anchor) override { (void)anchor; }
    AnimatedPanel* GetPanel() override { return nullptr; }

    int get_Mode() const { return mode_; }
    bool get_IsSetUp() const { return setUp_; }
    bool get_HasBegun() const { return begun_; }

private:
    int mode_ = -1;
    bool setUp_ = false;
    bool begun_ = false;
};
