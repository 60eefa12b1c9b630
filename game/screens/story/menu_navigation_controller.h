#pragma once
// The controller of the menu view: binds its view to a screen model and opens four fixed panels. The
// battle-mode panel comes back on its mode choice; the store list's back action goes home.
#include <memory>

#include "game/ui/bound_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class MenuNavigationView;
class ServiceScreen;
class FilteredListPage;
class ViewStackManager;

class MenuNavigationController : public ViewController {
public:
    const platform::Ref<MenuNavigationView>& get_View() const { return view_; }
    void set_View(platform::Ref<MenuNavigationView> view) { view_ = std::move(view); }
    const std::shared_ptr<ScreenModel>& get_Model() const { return model_; }
    void set_Model(std::shared_ptr<ScreenModel> model) { model_ = std::move(model); }
    const platform::Ref<ViewStackManager>& get_ViewStack() const { return viewStack_; }
    void set_ViewStack(platform::Ref<ViewStackManager> stack) { viewStack_ = std::move(stack); }
    // The two panels' components, found on first use.
    ServiceScreen* get_ServiceScreen();
    void set_ServiceScreen(platform::Ref<ServiceScreen> screen) { serviceScreen_ = std::move(screen); }
    FilteredListPage* get_ListPage();
    void set_ListPage(platform::Ref<FilteredListPage> page) { listPage_ = std::move(page); }

    void Start() override;

    static void OpenServiceScreen();
    static void OpenPanelA();
    static void OpenPanelB();
    static void OpenFilteredListPanel();

protected:
    void Awake() override;

private:
    platform::Ref<MenuNavigationView> view_;
    std::shared_ptr<ScreenModel> model_;
    platform::Ref<ViewStackManager> viewStack_;
    platform::Ref<ServiceScreen> serviceScreen_;
    platform::Ref<FilteredListPage> listPage_;
};
