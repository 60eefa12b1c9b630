#pragma once
// The settings screen: its main page, the debug page (development builds only) and the Game Center
// button. The back event goes home.
#include <optional>

#include "game/ui/settings/settings_pages.h"
#include "game/ui/view_controller.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class SettingsScreenController : public ViewController {
public:
    platform::Ref<SettingsPages> Pages;
    platform::Ref<ViewStackManager> ViewStack;

    void OnEnter(bool changed) override;
    void ShowMainPage();
    void ShowDebugPage();
    void OpenGameCenter();
    void GoHome();

protected:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    static void Remove(const platform::Ref<platform::Button>& button,
                       std::optional<platform::Button::ListenerId>& id);

    std::optional<platform::Button::ListenerId> debugListener_;
    std::optional<platform::Button::ListenerId> gameCenterListener_;
    std::optional<platform::Button::ListenerId> backListener_;
    bool backSubscribed_ = false;
};
