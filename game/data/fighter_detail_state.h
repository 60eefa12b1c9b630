#pragma once
// The fighter detail screen's state: which tab is selected. Listeners hear every selection.
#include <string>

#include "game/framework/delegate.h"

class FighterDetailState {
public:
    using ChangedListener = Delegate<int>;

    int get_SelectedTab() const { return selectedTab_; }
    // Stores the tab and raises the change event with it.
    void set_SelectedTab(int tab) {
        selectedTab_ = tab;
        changed_.Invoke(tab);
    }
    void add_Changed(const ChangedListener& listener) { changed_.Add(listener); }
    void remove_Changed(const ChangedListener& listener) { changed_.Remove(listener); }
    std::string ToString() const { return "FighterDetailState(tab " + std::to_string(selectedTab_) + ")"; }

private:
    int selectedTab_ = 0;
    MulticastDelegate<int> changed_;
};
