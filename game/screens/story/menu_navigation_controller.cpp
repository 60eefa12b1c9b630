#include "game/screens/story/menu_navigation_controller.h"

#include "game/debug/views/menu_navigation_view.h"
#include "game/ui/home/home_names.h"
#include "game/ui/service_screen.h"
#include "game/ui/store/filtered_list_page.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

namespace {

void ShowAlone(const char* name, ViewStackManager::ObjectCallback callback) {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(name, true, std::move(callback));
}

}  // namespace

void MenuNavigationController::Awake() {
    ViewController::Awake();
    model_ = std::make_shared<ScreenModel>();
    view_ = GetComponent<MenuNavigationView>();
    viewStack_ = ViewStackManager::Instance();
}

void MenuNavigationController::Start() {
    ViewController::Start();
    if (view_) view_->Bind(model_);
}

ServiceScreen* MenuNavigationController::get_ServiceScreen() {
    if (!serviceScreen_ && viewStack_)
        serviceScreen_ = platform::Ref<ServiceScreen>(viewStack_->FindPanelComponent<ServiceScreen>());
    return serviceScreen_.get();
}

FilteredListPage* MenuNavigationController::get_ListPage() {
    if (!listPage_ && viewStack_) listPage_ = platform::Ref<FilteredListPage>(viewStack_->FindPanelComponent<FilteredListPage>());
    return listPage_.get();
}

void MenuNavigationController::OpenServiceScreen() {
    ShowAlone(HomeNames::kTabbedPanel, [](platform::GameObject* panel) {
        if (!panel) return;
        if (const platform::Ref<ServiceScreen> screen = panel->GetComponent<ServiceScreen>())
            screen->ShowModeChoice();
    });
}

void MenuNavigationController::OpenPanelA() {
    ShowAlone(HomeNames::kPanel2, nullptr);
}

void MenuNavigationController::OpenPanelB() {
    ShowAlone(HomeNames::kPanel3, nullptr);
}

void MenuNavigationController::OpenFilteredListPanel() {
    ShowAlone(HomeNames::kPanel1, [](platform::GameObject* panel) {
        if (!panel) return;
        if (const platform::Ref<FilteredListPage> page = panel->GetComponent<FilteredListPage>())
            page->set_ReturnView(std::string());
    });
}
