#pragma once
// The footer panel's tab bar, in its least form: a tab closes the open dialogs and shows the tabbed
// view at that tab.
#include "game/framework/base_behaviour.h"

class MenuFooter : public BaseBehaviour {
public:
    int get_LastTab() const { return lastTab_; }
    void OpenTab(int tab);

private:
    int lastTab_ = -1;
};
