/*
 * Sets up the developer's start screen and loads the menu or debug scene from it.
 * EntrySceneStarter calls Initialize, which creates the two preferences, opens the save store,
 * fills the language list and adds the listeners; EntryScene's own Start only requests the drawing
 * callback. The scene buttons are drawn by OnGUI, and the menu ones store the data-source flag
 * before they load. The preference objects are null until Initialize has run, so the handlers test
 * them before writing.
 */
#include "game/boot/dev/entry_scene.h"

#include <exception>

#include "game/backend/services/server_key_value_store.h"
#include "game/boot/dev/dev_tool_names.h"
#include "game/data/localization_hud.h"
#include "game/framework/debug_log.h"
#include "game/framework/localization.h"
#include "game/framework/localization_languages.h"
#include "game/framework/save_data_store.h"
#include "game/services/scene_transition_service.h"
#include "platform/core/application.h"
#include "platform/core/player_prefs.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/immediate_gui.h"

void EntryScene::Start() {
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void EntryScene::OnDestroy() {
    // The drawing callback captures this and must not outlive the scene object; -1 marks that none
    // is requested.
    if (guiId_ >= 0) platform::ImmediateGui::Cancel(guiId_);
    guiId_ = -1;
    BaseBehaviour::OnDestroy();
}

// A failure to open is logged and not passed on, so the entry screen stays usable without a save
// store.
void EntryScene::OpenSaveStore() {
    try {
        SaveDataStore::Open(platform::Application::dataPath());
    } catch (const std::exception& error) {
        DebugLog::LogError(EntrySceneNames::kSaveStoreFailed, error.what());
    }
}

// Can run again: preferences and language names are rebuilt, while listening_ keeps the listeners
// from being added twice.
void EntryScene::Initialize() {
    switch_ = std::make_unique<PrefsValue<bool>>(PrefsStorage::PlayerPrefs, EntrySceneNames::kSwitchKey, false);
    if (SwitchToggle) {
        // switch_ already exists here, because setting the toggle below may call OnSwitchChanged,
        // which writes to it.
        if (!listening_) SwitchToggle->AddListener([this](bool on) { OnSwitchChanged(on); });
        SwitchToggle->setIsOn(switch_->get_Value());
    }
    OpenSaveStore();

    languageNames_.clear();
    const std::vector<LanguageEntry> languages = LocalizationLanguages::GetAll();
    std::vector<std::string> names;
    for (const LanguageEntry& language : languages) {
        // The list shows names while Localization takes codes, so this map leads back: a language
        // named "Deutsch" with code "de" is listed as "Deutsch" and selected as "de". If two
        // entries share a name, the later code wins.
        languageNames_[language.Name] = language.Code;
        names.push_back(language.Name);
    }
    if (LanguageList) {
        LanguageList->ClearOptions();
        LanguageList->AddOptions(names);
        if (!listening_) LanguageList->AddListener([this](int index) { OnLanguageChanged(index); });
    }
    // Set only after both controls were handled, since both test it. A control that is absent on
    // the first run gets no listener on later ones.
    listening_ = true;
    localizer_ = GetComponent<LocalizationHud>();
    if (localizer_) localizer_->SetLanguages(languages);

    if (Logo) {
        // The ping-pong loop brings the logo back from 1.1 to its starting scale gradually instead
        // of jumping.
        const float scale = EntrySceneNames::kLogoScale;
        platform::Tween::Scale(Logo->transform(), platform::Vector3(scale, scale, scale), EntrySceneNames::kLogoSeconds)
            .setRepeat(-1)
            .setLoopPingPong();
    }

    // The preference the server-side value store reads at its start.
    dataSourceFlag_ = std::make_unique<PrefsValue<bool>>(PrefsStorage::PlayerPrefs,
                                                         ServerKeyValueStore::kDebugPreferenceKey, false);
    if (HiddenObject) HiddenObject->gameObject().SetActive(false);
    // Only the key's presence counts, not its value, and the key is left in place. A prefab that
    // does not load is skipped.
    if (platform::PlayerPrefs::HasKey(EntrySceneNames::kMarkerKey)) {
        const platform::Ref<platform::GameObject> prefab =
            platform::Resources::Load<platform::GameObject>(EntrySceneNames::kMarkerPrefab);
        if (prefab) platform::Object::Instantiate(prefab);
    }
}

void EntryScene::OnSwitchChanged(bool value) {
    if (switch_) switch_->set_Value(value);
    OpenSaveStore();
}

void EntryScene::OnLanguageChanged(int index) {
    // The index is checked against the list's present options: with four of them, 0 to 3 pass,
    // while -1 and 4 change nothing.
    if (!LanguageList || index < 0 || index >= static_cast<int>(LanguageList->options().size())) return;
    const auto found = languageNames_.find(LanguageList->options()[static_cast<std::size_t>(index)]);
    if (found != languageNames_.end()) Localization::set_Language(found->second);
    OpenSaveStore();
}

// Takes only the scene's name from the transition service and loads through the scene manager
// directly.
void EntryScene::LoadAtOnce(int sceneId) {
    platform::SceneManager::LoadScene(SceneTransitionService::SceneName(sceneId));
}

// Neither writes the data-source flag nor flushes the save store, unlike the menu path.
void EntryScene::LoadDebugScene() {
    DebugLog::Log(EntrySceneNames::kLoadingLog + SceneTransitionService::SceneName(SceneTransitionService::kDebugScene));
    LoadAtOnce(SceneTransitionService::kDebugScene);
}

void EntryScene::LoadMenuScene(bool dataSourceFlag) {
    DebugLog::Log(EntrySceneNames::kLoadingLog + SceneTransitionService::SceneName(SceneTransitionService::kMenuScene));
    // The flag is written before the load because the value store reads it at its start; written
    // later, it would miss that read. The flush likewise comes before the scene changes.
    if (dataSourceFlag_) dataSourceFlag_->set_Value(dataSourceFlag);
    if (SaveDataStore* const store = SaveDataStore::Registered()) store->Flush();
    LoadAtOnce(SceneTransitionService::kMenuScene);
}

// The button table takes handlers without parameters, so each flag value has its own wrapper.
void EntryScene::LoadMenuSceneWithFlagCleared() {
    LoadMenuScene(false);
}

void EntryScene::LoadMenuSceneWithFlagSet() {
    LoadMenuScene(true);
}

void EntryScene::OnGUI() {
    using platform::GUILayout;
    GUILayout::BeginArea(platform::Rect(EntrySceneNames::kButtonsX, EntrySceneNames::kButtonsY,
                                        EntrySceneNames::kButtonsWidth, EntrySceneNames::kButtonsHeight));
    const std::pair<const char*, void (EntryScene::*)()> buttons[] = {
        {EntrySceneNames::kLoadDebug, &EntryScene::LoadDebugScene},
        {EntrySceneNames::kLoadMenu, &EntryScene::LoadMenuSceneWithFlagCleared},
        {EntrySceneNames::kLoadMenuWithFlags, &EntryScene::LoadMenuSceneWithFlagSet},
    };
    // A handler runs while the area is still open; EndArea follows after the loop.
    for (const auto& [caption, action] : buttons)
        if (GUILayout::Button(caption)) (this->*action)();
    GUILayout::EndArea();
}

void EntrySceneStarter::Start() {
    // Without a Scene set in the document, Initialize is not called from here.
    if (Scene) Scene->Initialize();
}

// Leaves the data-source flag alone, so the menu scene starts with the value stored last.
void SceneLoadButtons::LoadMenu() {
    platform::SceneManager::LoadScene(SceneTransitionService::SceneName(SceneTransitionService::kMenuScene));
}

void SceneLoadButtons::LoadDebug() {
    platform::SceneManager::LoadScene(SceneTransitionService::SceneName(SceneTransitionService::kDebugScene));
}

// Registers the starter and the load buttons too, so one call covers the three component types
// declared with the entry scene.
void EntryScene::RegisterType(platform::TypeRegistry& registry) {
    registry.add<EntryScene>("EntryScene")
        .base<BaseBehaviour>()
        .field("Logo", &EntryScene::Logo)
        .field("HiddenObject", &EntryScene::HiddenObject)
        .field("LanguageList", &EntryScene::LanguageList)
        .field("SwitchToggle", &EntryScene::SwitchToggle);
    registry.add<EntrySceneStarter>("EntrySceneStarter").base<BaseBehaviour>().field("Scene", &EntrySceneStarter::Scene);
    registry.add<SceneLoadButtons>("SceneLoadButtons").base<BaseBehaviour>().field("Caption", &SceneLoadButtons::Caption);
}
