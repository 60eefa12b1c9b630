/*
 * Describes component types to the type registry: the name, the base and the fields and methods
 * that can be reached by name. Two local functions each add one group, and
 * RegisterScreenComponentTypes runs them after making sure that the general UI types are there.
 * The registry holds the only state, so a look into it decides whether the work is already done.
 * The strings are what prefab documents go by, so they have to stay in step with those documents
 * even when a C++ member is renamed.
 */
#include "game/ui/screen_component_types.h"

#include "game/ui/animated_panel_group.h"
#include "game/ui/builder_screen.h"
#include "game/ui/builder_tab_page.h"
#include "game/ui/close_popup_button.h"
#include "game/ui/dialog_close_button.h"
#include "game/ui/press_release_button.h"
#include "game/ui/rect_transform_holder.h"
#include "game/ui/reference_placement.h"
#include "game/ui/relay_plain_views.h"
#include "game/ui/render_view_pointer_relay.h"
#include "game/ui/service_screen.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/settings/options_info_panel.h"
#include "game/ui/settings/development_build_only_view.h"
#include "game/ui/settings/owned_panel_closer.h"
#include "game/ui/settings/options_main_panel.h"
#include "game/ui/settings/settings_pages.h"
#include "game/ui/settings/settings_plain_views.h"
#include "game/ui/settings/settings_screen_controller.h"
#include "game/ui/settings/shortcut_list_view.h"
#include "game/ui/settings/sub_page_menu_controller.h"
#include "game/ui/state_label_view.h"
#include "game/ui/ui_element_group.h"
#include "game/ui/ui_types.h"
#include "platform/core/type_registry.h"

namespace {

// Apart from UiElementGroup, the types here are added without a check of their own. They rely on
// the caller's guard, so this function must not be called directly a second time.
void registerSettingsTypes(platform::TypeRegistry& registry) {
    // One chained statement describes a whole type: its name first, then the base, then each field
    // as a string paired with a member pointer. The compiler checks the pointer but not the
    // string, so a misspelt name shows up only when something looks it up.
    registry.add<OptionsMainPanel>("OptionsMainPanel")
        .base<BaseBehaviour>()
        .field("MusicSlider", &OptionsMainPanel::MusicSlider)
        .field("EffectsSlider", &OptionsMainPanel::EffectsSlider)
        .field("FirstLinkButton", &OptionsMainPanel::FirstLinkButton)
        .field("SecondLinkButton", &OptionsMainPanel::SecondLinkButton)
        .field("ThirdLinkButton", &OptionsMainPanel::ThirdLinkButton)
        .field("DialogButton", &OptionsMainPanel::DialogButton)
        .field("SupportMailButton", &OptionsMainPanel::SupportMailButton)
        .field("DebugButton", &OptionsMainPanel::DebugButton)
        .field("GameCenterButton", &OptionsMainPanel::GameCenterButton)
        .field("VersionText", &OptionsMainPanel::VersionText);
    registry.add<OptionsInfoPanel>("OptionsInfoPanel")
        .base<BaseBehaviour>()
        .field("RowTemplate", &OptionsInfoPanel::RowTemplate)
        .field("RowParent", &OptionsInfoPanel::RowParent)
        .field("BackButton", &OptionsInfoPanel::BackButton)
        .field("OverlayToggle", &OptionsInfoPanel::OverlayToggle);
    registry.add<SettingsPages>("SettingsPages")
        .base<BaseBehaviour>()
        .field("MainPage", &SettingsPages::MainPage)
        .field("DebugPage", &SettingsPages::DebugPage);
    // RegisterScreenComponentTypes looks for this type to tell whether registration has run. If
    // this entry is moved out of the group or dropped, the guard has to test another type, or a
    // second call would add everything again.
    registry.add<SettingsScreenController>("SettingsScreenController").base<ViewController>();
    registry.add<SubPageTemplates>("SubPageTemplates")
        .base<BaseBehaviour>()
        .field("Prefabs", &SubPageTemplates::Prefabs)
        .field("Parents", &SubPageTemplates::Parents);
    // Registered with a base alone: the type can be found by name, but no member of its own is
    // opened by name.
    registry.add<SubPageMenuController>("SubPageMenuController").base<ViewController>();
    // This type may have been added by another registration before, so it is looked up first and
    // added only when absent.
    if (!registry.find<UiElementGroup>())
        registry.add<UiElementGroup>("UiElementGroup").base<BaseBehaviour>();
    registry.add<DevelopmentBuildOnlyView>("DevelopmentBuildOnlyView")
        .base<TrackedView>()
        .field("Target", &DevelopmentBuildOnlyView::Target);
    // A method entry makes a member function reachable by name, as a field entry does for data.
    // This type opens just the method.
    registry.add<OwnedPanelCloser>("OwnedPanelCloser")
        .base<BaseBehaviour>()
        .method("Close", &OwnedPanelCloser::Close);
    registry.add<ShortcutListView>("ShortcutListView")
        .base<BaseBehaviour>()
        .method("OpenDetails", &ShortcutListView::OpenDetails);
    // The three button fields are wired in code: ServiceScreen::Awake adds a listener to each one
    // that is assigned and skips the empty ones. The method entries serve callers that select a
    // tab by name instead.
    registry.add<ServiceScreen>("ServiceScreen")
        .base<ViewController>()
        .field("StoryTabButton", &ServiceScreen::StoryTabButton)
        .field("ChallengeTabButton", &ServiceScreen::ChallengeTabButton)
        .field("LiveEventTabButton", &ServiceScreen::LiveEventTabButton)
        .method("SelectStoryTab", &ServiceScreen::SelectStoryTab)
        .method("SelectChallengeTab", &ServiceScreen::SelectChallengeTab)
        .method("SelectLiveEventTab", &ServiceScreen::SelectLiveEventTab);
    // TeamCheck changes how tabs open: while it is false, ServiceScreen::SelectTab selects the tab
    // without asking for a team. PanelGroup, Pages and the other entries are plain references or
    // lists set from the document.
    registry.add<BuilderScreen>("BuilderScreen")
        .base<TrackedView>()
        .field("ViewPrefabs", &BuilderScreen::ViewPrefabs)
        .field("ViewContainers", &BuilderScreen::ViewContainers)
        .field("Pages", &BuilderScreen::Pages)
        .field("HeaderObject", &BuilderScreen::HeaderObject)
        .field("PanelGroup", &BuilderScreen::PanelGroup)
        .field("TeamCheck", &BuilderScreen::TeamCheck);
    registry.add<BuilderTabPage>("BuilderTabPage")
        .base<BaseBehaviour>()
        .field("PageId", &BuilderTabPage::PageId)
        .field("ActionArea", &BuilderTabPage::ActionArea)
        .field("ActionButton", &BuilderTabPage::ActionButton)
        .field("ItemList", &BuilderTabPage::ItemList);
    registry.add<MenuPageView>("MenuPageView").base<TrackedView>();
    registry.add<MenuPageListView>("MenuPageListView").base<BaseBehaviour>();
    registry.add<MenuHintBubble>("MenuHintBubble")
        .base<BaseBehaviour>()
        .field("Target", &MenuHintBubble::Target)
        .field("Seconds", &MenuHintBubble::Seconds)
        .field("Distance", &MenuHintBubble::Distance)
        .method("OnHint", &MenuHintBubble::OnHint);
}

// The bases differ within this group: the pointer relay sits on platform::Behaviour,
// PressReleaseButton on platform::Button and ModelViewFocus on platform::Component, the rest on
// BaseBehaviour. Take the base from the class itself when adding a type, not from the neighbouring
// entry.
void registerModelViewTypes(platform::TypeRegistry& registry) {
    registry.add<RenderViewPointerRelay>("RenderViewPointerRelay").base<platform::Behaviour>();
    registry.add<ReferencePlacement>("ReferencePlacement")
        .base<BaseBehaviour>()
        .field("Marker", &ReferencePlacement::Marker)
        .field("Frame", &ReferencePlacement::Frame);
    registry.add<ClosePopupButton>("ClosePopupButton")
        .base<BaseBehaviour>()
        .field("Button", &ClosePopupButton::Button);
    registry.add<DialogCloseButton>("DialogCloseButton")
        .base<BaseBehaviour>()
        .field("Button", &DialogCloseButton::Button);
    registry.add<PressReleaseButton>("PressReleaseButton").base<platform::Button>();
    registry.add<StateLabelView>("StateLabelView")
        .base<BaseBehaviour>()
        .field("Hidden", &StateLabelView::Hidden)
        .field("Shown", &StateLabelView::Shown)
        .field("Label", &StateLabelView::Label);
    registry.add<RectTransformHolder>("RectTransformHolder").base<BaseBehaviour>();
    registry.add<RelayAnchor>("RelayAnchor").base<BaseBehaviour>();
    registry.add<ModelViewRoot>("ModelViewRoot").base<BaseBehaviour>();
    registry.add<ModelViewFocus>("ModelViewFocus").base<platform::Component>();
    registry.add<ModelViewPartTypes>("ModelViewPartTypes")
        .base<BaseBehaviour>()
        .field("TypeNames", &ModelViewPartTypes::TypeNames);
}

}  // namespace

// Can be called repeatedly with the same registry; after the first full run it returns at the
// guard.
void RegisterScreenComponentTypes(platform::TypeRegistry& registry) {
    if (registry.find<SettingsScreenController>()) return;
    // ViewController is named as the base of SettingsScreenController, SubPageMenuController and
    // ServiceScreen, so it has to be registered before the groups below. The check keeps the
    // general UI types from being added twice when the start-up has already done so.
    if (!registry.find<ViewController>()) RegisterUiTypes(registry);
    registerSettingsTypes(registry);
    registerModelViewTypes(registry);
}
