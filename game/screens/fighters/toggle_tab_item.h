#pragma once

// One tab of a row of tabs on a toggle: swaps its selected and unselected looks, tells its owner when it
// becomes selected, and can be locked (the owner decides what selecting a locked tab does).

#include <cstdint>
#include <functional>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"

class ToggleTabItem : public BaseBehaviour {
public:
    using SelectedAction = std::function<void(ToggleTabItem&)>;

    SelectedAction Selected;
    // The tab's value; the owner reads it when the tab reports its selection.
    int Index = 0;
    platform::Ref<platform::Toggle> Toggle;
    platform::Ref<platform::Behaviour> UnlockedPart;
    platform::Ref<platform::Behaviour> UnselectedLook;
    platform::Ref<platform::Behaviour> SelectedLook;
    platform::Ref<platform::Behaviour> UnselectedLook2;

    bool get_Flag() const { return flag_; }
    void set_Flag(bool flag) { flag_ = flag; }

    // Once, by the owner after gathering the tab: the toggle switches without a fade, the tab follows
    // it, and it starts off with the unselected look.
    void Init();
    void OnToggle(bool on);
    void SetLocked(bool locked);
    bool get_Locked() const { return locked_; }

protected:
    void OnDestroy() override;

private:
    bool flag_ = false;
    bool locked_ = false;
    platform::Toggle::ListenerId listener_ = 0;
};
