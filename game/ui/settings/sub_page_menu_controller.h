#pragma once
// A menu screen of four sub-pages, each created from its prefab the first time it is asked for and kept.
// The back event goes home unless the view that blocks it is up.
#include <array>

#include "game/framework/base_behaviour.h"
#include "game/ui/settings/settings_sub_page.h"
#include "game/ui/ui_element_group.h"
#include "game/ui/view_controller.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class SubPageTemplates : public BaseBehaviour {
public:
    static constexpr int kPageCount = 4;
    std::array<platform::Ref<SettingsSubPage>, kPageCount> Prefabs;
    std::array<platform::Ref<platform::Transform>, kPageCount> Parents;
};

class SubPageMenuController : public ViewController {
public:
    platform::Ref<SubPageTemplates> Templates;
    platform::Ref<ViewStackManager> ViewStack;
    platform::Ref<UiElementGroup> PageGroup;

    void OnEnter(bool changed) override;
    void OnExit(bool changed) override;
    void OnBack();
    // Indices outside 0-3 do nothing.
    void EnsurePage(int index);
    void SelectPage(int index);

    const platform::Ref<SettingsSubPage>& Page(int index) const {
        return pages_[static_cast<std::size_t>(index)];
    }

protected:
    void Awake() override;

private:
    std::array<platform::Ref<SettingsSubPage>, SubPageTemplates::kPageCount> pages_;
    bool backSubscribed_ = false;
};
