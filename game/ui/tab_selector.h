#pragma once
// The selected tab of a tabbed screen: tabs are registered under an index, selecting an index makes its
// content current (an unregistered index keeps the content) and always tells the listeners.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/tracked_object.h"
#include "game/framework/delegate.h"

// What a tab shows; the screen forwards its refreshes to the current one.
class ITabContent {
public:
    virtual ~ITabContent() = default;
    virtual void Show(int argument) = 0;
    virtual void Refresh(int argument) = 0;
    virtual void Hide() = 0;
};

class TabSelector : public TrackedObject {
public:
    struct TabEntry {
        std::shared_ptr<ITabContent> Content;
    };
    using SelectionCallback = Delegate<int>;

    void add_SelectionChanged(const SelectionCallback& listener) { selectionChanged_.Add(listener); }
    void remove_SelectionChanged(const SelectionCallback& listener) { selectionChanged_.Remove(listener); }

    int get_SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    // std::invalid_argument for an index already registered.
    void RegisterTab(int index, TabEntry entry);

    // The current content's operations; the last two do nothing while none is current.
    void ShowCurrent(int argument);
    void RefreshCurrent(int argument);
    void HideCurrent();

    void* get_Owner() const { return owner_; }
    void set_Owner(void* owner) { owner_ = owner; }
    bool get_Flag() const { return flag_; }
    void set_Flag(bool flag) { flag_ = flag; }
    const std::shared_ptr<ITabContent>& get_CurrentContent() const { return current_; }
    void set_CurrentContent(std::shared_ptr<ITabContent> content) { current_ = std::move(content); }
    const std::vector<TabEntry>& get_Tabs() const { return tabs_; }

private:
    MulticastDelegate<int> selectionChanged_;
    void* owner_ = nullptr;
    bool flag_ = false;
    std::shared_ptr<ITabContent> current_;
    std::vector<TabEntry> tabs_;
    std::map<int, TabEntry> table_;
    int selectedIndex_ = -1;
};
