/*
 * Creates a menu's sub-pages on demand and leaves it to their element group to switch between
 * them. SelectPage makes sure the page exists before it applies the index to the group, so a new
 * page takes part in the same change. The back event is subscribed to on entry and dropped on
 * exit.
 */
#include "game/ui/settings/sub_page_menu_controller.h"

#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/ui/settings/settings_names.h"
#include "platform/core/text_format.h"

void SubPageMenuController::Awake() {
    ViewController::Awake();
    if (!Templates) Templates = GetComponent<SubPageTemplates>();
    if (!PageGroup) PageGroup = GetComponent<UiElementGroup>();
    if (!ViewStack) ViewStack = ViewStackManager::Instance();
}

void SubPageMenuController::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    if (ViewStack) ViewStack->Show(SettingsNames::kStatusPanel, false, nullptr);
    if (!backSubscribed_) {
        MessageHub::AddListener<>(SettingsNames::kBackEvent, {this, &SubPageMenuController::OnBack});
        backSubscribed_ = true;
    }
}

void SubPageMenuController::OnExit(bool changed) {
    ViewController::OnExit(changed);
    if (backSubscribed_) {
        MessageHub::RemoveListener<>(SettingsNames::kBackEvent, {this, &SubPageMenuController::OnBack});
        backSubscribed_ = false;
    }
}

void SubPageMenuController::OnBack() {
    // A back event that comes while the blocking view is up is dropped, not kept for later.
    if (!ViewStack || ViewStack->IsShown(SettingsNames::kBackBlockingView)) return;
    ViewStack->Show(SettingsNames::kHomeView, true, nullptr);
}

void SubPageMenuController::EnsurePage(int index) {
    if (index < 0 || index >= SubPageTemplates::kPageCount || !Templates || !PageGroup) return;
    const auto slot = static_cast<std::size_t>(index);
    if (pages_[slot]) return;
    const platform::Ref<SettingsSubPage>& prefab = Templates->Prefabs[slot];
    const platform::Ref<platform::Transform>& parent = Templates->Parents[slot];
    if (!prefab || !parent) return;
    // The index is also the page's mode, the value SelectPage later hands to the group. If the
    // spawn fails the slot stays empty, so the next request tries again.
    pages_[slot] = PageGroup->Spawn(prefab, *parent, index);
    if (!pages_[slot]) return;
    if (index < 2)
        pages_[slot]->Setup();
    else
        pages_[slot]->Begin();
}

void SubPageMenuController::SelectPage(int index) {
    DebugLog::Log(platform::Format(SettingsNames::kSelectPageLog, {index}));
    // An index such as 7 creates no page here but is still applied to the group below.
    EnsurePage(index);
    if (PageGroup) PageGroup->ApplyToAll(index);
}
