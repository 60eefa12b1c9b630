#pragma once
// The base of the screens that pick a fighter team: a main list and a secondary list (for a second
// source of fighters) with their selections. A stand-in to grow with the team screens.
#include <memory>
#include <vector>

#include "game/data/owned_unit_model.h"
#include "game/ui/animated_panel.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

struct UnitPickerRequest {
    // The fighters offered besides the player's own; none without a second source.
    std::shared_ptr<UnitListView::Members> Source;
};

class UnitPickerPanel : public ViewController {
public:
    platform::Ref<UnitListView> MainList;
    platform::Ref<UnitListView> SecondaryList;
    // Shown while a fighter is being chosen, with its panel; the second panel is optional.
    platform::Ref<platform::GameObject> SelectionObject;
    platform::Ref<AnimatedPanel> FirstPanel;
    platform::Ref<AnimatedPanel> SecondPanel;

    virtual void Open(const UnitPickerRequest& request, int a, int b) {
        (void)a;
        (void)b;
        request_ = request;
    }
    virtual void Confirm() {}
    virtual void OnItemClicked(UnitListView::Entry& entry) { entry.Selected = !entry.Selected; }
    // Closes the secondary panel.
    virtual void CloseSecondary(platform::GameObject& panel) { panel.SetActive(false); }

protected:
    UnitPickerRequest request_;
};
