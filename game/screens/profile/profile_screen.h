#pragma once
// The profile page: the display name, edited and saved through the main data service; the portrait of
// the best fighter; the level with the experience gauge inside the level's span; and the social link.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <memory>
#include <string>

#include "game/data/api_error.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class AnimatedPanel;
class IAccountService;
class ProfileScreenView;
class ScreenDataContext;
class ViewStackManager;

class ProfileScreen : public ViewController {
public:
    const platform::Ref<ProfileScreenView>& get_View() const { return view_; }
    void set_View(platform::Ref<ProfileScreenView> view) { view_ = std::move(view); }
    const std::shared_ptr<ScreenDataContext>& get_Context() const { return context_; }
    void set_ViewStack(platform::Ref<ViewStackManager> stack) { viewStack_ = std::move(stack); }
    int get_PageIndex() const { return pageIndex_; }
    void set_PageIndex(int index) { pageIndex_ = index; }
    const platform::Ref<AnimatedPanel>& get_PagePanel() const { return pagePanel_; }
    void set_PagePanel(platform::Ref<AnimatedPanel> panel) { pagePanel_ = std::move(panel); }

    void Initialize();
    void Start() override;
    void ShowPage(int page);
    void Refresh();
    void SetSecondaryOption(bool on);
    static void OpenRelatedView();
    static void ShowRelatedView();

    void RefreshPortrait();
    void RefreshLinkState();
    void OnBalancesChanged(const std::unordered_map<std::string, std::int32_t>& balances);
    void OnNameEdited(const std::string& text);
    void OnNameSaved(const std::string& text);
    void OnNameRejected(const std::string& error);
    void OnNameChanged(const std::string& text);
    void OnLinkClicked();
    void LinkAccount();
    void OnLinked();
    void OnLoginFailed(const std::string& message);
    void OnLinkFailed(const ApiError& error);
    // Shows the server-error box with the reply and reports it handled.
    static bool OnServerError(const ApiError& error, std::function<void()> retry);

protected:
    void OnDestroy() override;

private:
    IAccountService* accountService_ = nullptr;
    platform::Ref<ProfileScreenView> view_;
    std::shared_ptr<ScreenDataContext> context_;
    platform::Ref<ViewStackManager> viewStack_;
    int pageIndex_ = 0;
    platform::Ref<AnimatedPanel> pagePanel_;
    std::uint64_t endEditListener_ = 0;
    std::uint64_t linkListener_ = 0;
};
