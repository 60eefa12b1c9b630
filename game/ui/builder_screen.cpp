#include "game/ui/builder_screen.h"

#include "game/framework/debug_log.h"
#include "game/ui/animated_panel.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/tab_selector.h"

namespace {

// A page as the tab selector holds it: the selector's own show, refresh and hide reach the page.
class PageContent : public ITabContent {
public:
    explicit PageContent(platform::Ref<BuilderTabPage> page) : page_(std::move(page)) {}
    void Show(int) override {
        if (page_) page_->SetShown(true);
    }
    void Refresh(int) override {
        if (!page_) return;
        if (BuilderView* view = page_->get_Content()) view->RefreshPage();
    }
    void Hide() override {
        if (page_) page_->SetShown(false);
    }
    BuilderTabPage* page() const { return page_.get(); }

private:
    platform::Ref<BuilderTabPage> page_;
};

BuilderView* ViewOf(const platform::Ref<platform::Component>& component) {
    return dynamic_cast<BuilderView*>(component.get());
}

}  // namespace

BuilderTabPage* BuilderScreen::PageOf(const ITabContent& content) {
    const auto* page = dynamic_cast<const PageContent*>(&content);
    return page ? page->page() : nullptr;
}

BuilderView* BuilderScreen::GetView(int index) const {
    if (index < 0 || index >= kPageCount) return nullptr;
    return ViewOf(views_[static_cast<std::size_t>(index)]);
}

void BuilderScreen::SetView(int index, platform::Ref<platform::Component> view) {
    if (index < 0 || index >= kPageCount) return;
    views_[static_cast<std::size_t>(index)] = std::move(view);
}

void BuilderScreen::CreateViews() {
    for (int i = 0; i < kPageCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!ViewPrefabs[at] || !ViewContainers[at]) continue;
        const platform::Ref<platform::GameObject> copy =
            platform::Object::Instantiate(ViewPrefabs[at], &ViewContainers[at]->transform(), false);
        if (!copy) continue;
        // The page keeps its prefab's name: element paths name the page, not a copy of it.
        copy->setName(ViewPrefabs[at]->name());
        for (const platform::Ref<platform::Component>& component :
             copy->GetComponents<platform::Component>()) {
            if (ViewOf(component)) {
                views_[at] = component;
                break;
            }
        }
    }
}

void BuilderScreen::Setup(std::shared_ptr<TabSelector> tabs) {
    tabs_ = std::move(tabs);
    if (!tabs_) return;
    DebugLog::Log(kSetupFormat, tabs_->get_SelectedIndex());
    tabs_->add_SelectionChanged(TabSelector::SelectionCallback(this, &BuilderScreen::SelectPage));
    for (const int index : kOrder) {
        const platform::Ref<BuilderTabPage>& page = Pages[static_cast<std::size_t>(index)];
        if (!page) continue;
        tabs_->RegisterTab(index, {std::make_shared<PageContent>(BindPage(index, page))});
    }
}

const platform::Ref<BuilderTabPage>& BuilderScreen::BindPage(int index,
                                                             const platform::Ref<BuilderTabPage>& page) {
    const auto at = static_cast<std::size_t>(index);
    const platform::Ref<platform::Component>& view = views_[at];
    page->set_Content(view);
    page->set_Root(view ? platform::Ref<platform::GameObject>(&view->gameObject()) : nullptr);
    page->set_Panel(ViewContainers[at] ? ViewContainers[at]->GetComponent<AnimatedPanel>() : nullptr);
    if (BuilderView* content = ViewOf(view)) {
        const platform::Ref<BuilderScreen> self(this);
        content->SetVisibilityCallback([self](bool hidden) {
            if (self) self->OnContentVisibility(hidden);
        });
        content->Prepare();
    }
    return page;
}

void BuilderScreen::OnContentVisibility(bool hidden) {
    if (HeaderObject) HeaderObject->SetActive(!hidden);
    if (PanelGroup) PanelGroup->PlayAll(hidden, nullptr);
    if (!hidden) RefreshAllPages();
}

void BuilderScreen::RefreshAllPages() {
    for (const platform::Ref<BuilderTabPage>& page : Pages) {
        if (!page) continue;
        page->SetShown(false);
        page->Refresh();
    }
}

void BuilderScreen::SelectPage(int index) {
    for (int i = 0; i < kPageCount; ++i) {
        if (const platform::Ref<BuilderTabPage>& page = Pages[static_cast<std::size_t>(i)])
            page->SetShown(i == index);
    }
}

void BuilderScreen::OnDestroy() {
    TrackedView::OnDestroy();
    if (tabs_)
        tabs_->remove_SelectionChanged(TabSelector::SelectionCallback(this, &BuilderScreen::SelectPage));
}
