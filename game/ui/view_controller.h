#pragma once

// The controller of a screen or of a scene part. While enabled its object is listed in the
// ViewControllerRegistry; the panel machinery calls its enter, exit and refresh hooks.

#include "game/framework/base_behaviour.h"

class ViewController : public BaseBehaviour {
public:
    // Also run by the panel's view when the view stack initialises its panels: overrides must
    // tolerate a second run.
    void Start() override;
    // `changed` is true when the visibility really changed.
    virtual void OnEnter(bool changed) { (void)changed; }
    virtual void OnExit(bool changed) { (void)changed; }
    virtual void OnRefresh() {}

    // Announce the controller's type name to the boot flow.
    void BroadcastTypeBegin();
    void BroadcastTypeEnd();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};
