#pragma once
// The stacked screen of three pages (0, 1, 2) switched by a tab selector. Each page's view is copied
// from its prefab under its container when the screen is set up and reached through BuilderView.
#include <array>
#include <memory>

#include "game/ui/builder_tab_page.h"
#include "game/ui/builder_view.h"
#include "game/ui/tracked_view.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class AnimatedPanelGroup;
class ITabContent;
class TabSelector;

class BuilderScreen : public TrackedView {
public:
    static constexpr int kPageCount = 3;
    static constexpr const char* kSetupFormat = "BuilderScreen: set up on tab {0}";

    std::array<platform::Ref<platform::GameObject>, kPageCount> ViewPrefabs;
    std::array<platform::Ref<platform::GameObject>, kPageCount> ViewContainers;
    platform::Ref<platform::GameObject> HeaderObject;
    // By page number (the document lists them 2, 1, 0).
    std::array<platform::Ref<BuilderTabPage>, kPageCount> Pages;
    platform::Ref<AnimatedPanelGroup> PanelGroup;
    // On: a mode is entered only with a team of it (or with too few fighters to build one).
    bool TeamCheck = false;

    const std::shared_ptr<TabSelector>& get_TabSelector() const { return tabs_; }
    void set_TabSelector(std::shared_ptr<TabSelector> tabs) { tabs_ = std::move(tabs); }
    // Null for another index or while the view is missing.
    BuilderView* GetView(int index) const;
    void SetView(int index, platform::Ref<platform::Component> view);

    void CreateViews();
    void Setup(std::shared_ptr<TabSelector> tabs);
    const platform::Ref<BuilderTabPage>& BindPage(int index, const platform::Ref<BuilderTabPage>& page);
    void OnContentVisibility(bool hidden);
    void RefreshAllPages();
    void SelectPage(int index);
    // The page a registered tab stands for; null for another content.
    static BuilderTabPage* PageOf(const ITabContent& content);

protected:
    void OnDestroy() override;

private:
    static constexpr std::array<int, kPageCount> kOrder{2, 1, 0};

    std::shared_ptr<TabSelector> tabs_;
    std::array<platform::Ref<platform::Component>, kPageCount> views_;
};
