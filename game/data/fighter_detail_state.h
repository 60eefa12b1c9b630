#pragma once
// The fighter detail screen's state: the shown fighter, the user data its lists read and the selected
// tab (0 to 3). Listeners hear every selection, also of the tab already selected.
#include <memory>
#include <string>

#include "game/data/owned_unit_model.h"
#include "game/data/tracked_object.h"
#include "game/framework/delegate.h"

class UserDataStore;

class FighterDetailState : public TrackedObject {
public:
    using ChangedListener = Delegate<int>;

    static constexpr int kDefaultTab = 2;

    int get_SelectedTab() const { return selectedTab_; }
    // Stores the tab and raises the change event with it.
    void set_SelectedTab(int tab) {
        selectedTab_ = tab;
        changed_.Invoke(tab);
    }
    void add_Changed(const ChangedListener& listener) { changed_.Add(listener); }
    void remove_Changed(const ChangedListener& listener) { changed_.Remove(listener); }

    UserDataStore* get_Source() const { return source_; }
    void set_Source(UserDataStore* source) { source_ = source; }
    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return unit_; }
    void set_Unit(std::shared_ptr<OwnedUnitModel> unit) { unit_ = std::move(unit); }
    // The collection screen's: its panels are bound, and its data listeners are added.
    bool get_Started() const { return started_; }
    void set_Started(bool started) { started_ = started; }
    bool get_Subscribed() const { return subscribed_; }
    void set_Subscribed(bool subscribed) { subscribed_ = subscribed; }
    int get_DetailValue() const { return detailValue_; }
    void set_DetailValue(int value) { detailValue_ = value; }

    std::string ToString() const { return "FighterDetailState(tab " + std::to_string(selectedTab_) + ")"; }

private:
    MulticastDelegate<int> changed_;
    UserDataStore* source_ = nullptr;
    std::shared_ptr<OwnedUnitModel> unit_;
    int detailValue_ = 0;
    int selectedTab_ = kDefaultTab;
    bool started_ = false;
    bool subscribed_ = false;
};
