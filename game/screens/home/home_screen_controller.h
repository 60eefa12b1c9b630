#pragma once
// The home screen's controller: binds the header to a service context and keeps it current through data
// listeners; each entry shows the home layout with the header and footer panels, plays the home music,
// shows a random playable fighter as a 3-D preview with its detail card, keeps the live-event list in step
// with the live-event service and turns the back action into one quit confirmation. It also offers the
// operations by which other screens open the main panels and go back.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/service_context.h"
#include "game/framework/message_hub.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class BattleEntryRecord;
class FighterShowcaseView;
class HomeHeaderView;
class HomeScreenModel;
class LiveEventModel;
class MenuFooter;
class ViewStackManager;

class HomeScreenController : public ViewController {
public:
    HomeHeaderView* get_Header() const { return header_.get(); }
    void set_Header(HomeHeaderView* header);
    const std::shared_ptr<ServiceContext>& get_Context() const { return context_; }
    void set_Context(std::shared_ptr<ServiceContext> context) { context_ = std::move(context); }
    ViewStackManager* get_ViewStack() const { return viewStack_.get(); }
    void set_ViewStack(ViewStackManager* stack);

    static constexpr const char* kQuitTitle = "Quit";
    static constexpr const char* kQuitMessage = "Do you want to quit the game?";
    static constexpr const char* kQuitYes = "Yes";
    static constexpr const char* kQuitNo = "No";
    static constexpr const char* kHeaderPanel = "HeaderPanel";
    static constexpr const char* kFooterPanel = "FooterPanel";
    static constexpr const char* kHomeMusic = "bgm_home";
    static constexpr const char* kEventsFollowed = "HomeScreenController: following the live events";
    static constexpr const char* kNoPlayableFighter = "HomeScreenController: no playable fighter to show";
    static constexpr int kFooterTab = 1;
    static constexpr int kHomeSection = 0;
    static constexpr int kPreviewMode = 0;
    // The unit kind of a preview fighter.
    static constexpr int kPreviewUnitKind = 4;
    using Events = std::vector<std::shared_ptr<LiveEventModel>>;

    FighterShowcaseView* get_View() const { return view_.get(); }
    const std::shared_ptr<HomeScreenModel>& get_Model() const { return model_; }
    MenuFooter* get_Footer() const { return footer_.get(); }

    void Start() override;
    // Between enter and exit the back action asks whether to quit.
    void OnEnter(bool changed) override;
    void OnExit(bool changed) override;
    // The back event: one quit confirmation at a time.
    void OnBack();
    // Yes quits the application; no lets the back action ask again.
    void OnQuitAnswer(bool yes);
    bool get_QuitAsked() const;
    void OnRefresh() override;
    // The live-event service's list changed: a list with events replaces the view's, an empty one
    // leaves it.
    void OnEventsChanged(const Events& events);
    // The event pager pages only while this controller is active and enabled.
    void UpdateEventPager();
    // A random playable fighter on the detail card and as the preview; none clears the card.
    void ShowRandomFighter();
    void ShowShowcasePreview();
    void OpenFooterTab();
    static void OpenShortcutA();
    static void OpenShortcutB();

    void RefreshIfVisible();
    void RefreshGaugeIfVisible();
    void SetCountText(std::int32_t count);
    void SetNameText(const std::string& name);
    // The context keeps the inverse.
    void SetMode(bool mode);

    // -- Used by the other screens. --
    // Nothing while back is disabled; an open dialog is closed and nothing more; otherwise the back
    // event goes to its listeners, when it has any.
    static void HandleBack();
    // Closes every open dialog; true when there was one.
    static bool CloseDialogs();
    static void OpenPanel1();
    static void OpenPanel2();
    static void OpenPanel3();
    static void OpenPanel4();
    static void OpenTabbedPanel(HomeScreenController& caller, int tab);
    static void OpenTab2(HomeScreenController& caller) { OpenTabbedPanel(caller, 2); }
    static void OpenTab0(HomeScreenController& caller) { OpenTabbedPanel(caller, 0); }
    static void OpenTab3(HomeScreenController& caller) { OpenTabbedPanel(caller, 3); }
    static void OpenTab1(HomeScreenController& caller) { OpenTabbedPanel(caller, 1); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void OpenPanel(const char* name, bool withStoreCallback);
    void OnHeaderEvent(const std::int32_t& value);
    void OnNameChanged(const std::string& name);
    void OnLevelChanged(const std::int32_t& level);
    void OnCountersChanged(const std::unordered_map<std::string, std::int32_t>& counters);
    void Refresh();

    void FollowLiveEvents();

    platform::Ref<HomeHeaderView> header_;
    std::shared_ptr<ServiceContext> context_;
    platform::Ref<ViewStackManager> viewStack_;
    platform::Ref<FighterShowcaseView> view_;
    std::shared_ptr<HomeScreenModel> model_;
    platform::Ref<MenuFooter> footer_;
    bool backListening_ = false;
    MessageCallback<> onBack_ = MessageCallback<>(this, &HomeScreenController::OnBack);
};
