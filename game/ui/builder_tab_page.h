#pragma once
// One page of the builder screen: its view's root and panel, the page action behind a confirmation,
// and the list of the items the view reports.
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/ui/builder_view.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class AnimatedPanel;
class UnitListView;

class BuilderTabPage : public BaseBehaviour {
public:
    // Payload: the page id's name.
    static constexpr const char* kPageOpenedEvent = "BuilderTabPage.Opened";
    static constexpr const char* kConfirmTitle = "Confirm";
    static constexpr const char* kConfirmMessage = "Use this team?";
    static constexpr const char* kConfirmYes = "Yes";
    static constexpr const char* kConfirmNo = "No";

    std::string PageId;
    platform::Ref<platform::GameObject> ActionArea;
    platform::Ref<platform::Button> ActionButton;
    platform::Ref<UnitListView> ItemList;

    const platform::Ref<platform::GameObject>& get_Root() const { return root_; }
    void set_Root(platform::Ref<platform::GameObject> root) { root_ = std::move(root); }
    // The view component; null once it is gone or when it is no builder view.
    BuilderView* get_Content() const;
    void set_Content(platform::Ref<platform::Component> content) { content_ = std::move(content); }
    const platform::Ref<AnimatedPanel>& get_Panel() const { return panel_; }
    void set_Panel(platform::Ref<AnimatedPanel> panel) { panel_ = std::move(panel); }
    bool get_Shown() const { return shown_; }
    bool get_Busy() const { return busy_; }
    void set_Busy(bool busy) { busy_ = busy; }

    void SetShown(bool show);
    // A refresh while a fill runs only ends the fill's busy state.
    void Refresh();
    void OnActionClicked();
    void OnActionConfirmed(bool yes);
    void OnActionFailed(const std::string& error);
    void ClearBusy() { busy_ = false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::GameObject> root_;
    platform::Ref<platform::Component> content_;
    platform::Ref<AnimatedPanel> panel_;
    bool shown_ = false;
    bool busy_ = false;
    platform::Button::ListenerId actionListener_{};
};
