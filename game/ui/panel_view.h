#pragma once

// The root component of every panel prefab: names the panel after its prefab, announces its life on
// the hub and forwards start, enter, exit and refresh to the panel's ViewController.

#include <functional>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class ViewController;

class PanelView : public BaseBehaviour {
public:
    // Hidden by moving it to the hidden layer instead of deactivating it.
    bool HideByLayer = false;
    bool BroadcastOnHide = false;
    bool BroadcastOnShow = false;
    // Handed to the panel's animations on every play.
    std::function<void()> GroupCallback;

    ViewController* Controller() const { return controller_.get(); }

    // The controller's Start.
    void Initialize();
    void OnShown(bool changed);
    void OnHidden(bool changed);
    void Refresh();
    // Announces the close and asks the view stack to hide this panel.
    void Close();

protected:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroy() override;

private:
    platform::Ref<ViewController> controller_;
};
