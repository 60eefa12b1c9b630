#pragma once

// The developer entry scene: buttons that load the menu scene (with the data-source flag cleared or
// set) or the debug scene, a persisted switch, a language list and a one-time check for a marker
// preference; its three scene buttons are drawn with the immediate-mode GUI. EntrySceneStarter runs EntryScene::Initialize when the scene starts; the handlers rely on
// it having run.

#include <map>
#include <memory>
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/framework/prefs_value.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/toggle.h"

class LocalizationHud;
namespace platform {
class TypeRegistry;
}

class EntryScene : public BaseBehaviour {
public:
    platform::Ref<platform::GameObject> Logo;
    platform::Ref<platform::Transform> HiddenObject;
    platform::Ref<platform::Dropdown> LanguageList;
    platform::Ref<platform::Toggle> SwitchToggle;

    static void RegisterType(platform::TypeRegistry& registry);

    void Initialize();
    void OnSwitchChanged(bool value);
    void OnLanguageChanged(int index);

    const PrefsValue<bool>* get_Switch() const { return switch_.get(); }
    const PrefsValue<bool>* get_DataSourceFlag() const { return dataSourceFlag_.get(); }
    const std::map<std::string, std::string>& get_LanguageNames() const { return languageNames_; }
    void LoadDebugScene();
    void LoadMenuSceneWithFlagCleared();
    void LoadMenuSceneWithFlagSet();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnGUI();
    static void OpenSaveStore();
    static void LoadAtOnce(int sceneId);
    void LoadMenuScene(bool dataSourceFlag);

    std::unique_ptr<PrefsValue<bool>> switch_;
    std::unique_ptr<PrefsValue<bool>> dataSourceFlag_;
    platform::Ref<LocalizationHud> localizer_;
    std::map<std::string, std::string> languageNames_;
    bool listening_ = false;
    int guiId_ = -1;
};

// Runs EntryScene::Initialize as the scene starts.
class EntrySceneStarter : public BaseBehaviour {
public:
    platform::Ref<EntryScene> Scene;

protected:
    void Start() override;
};

// Two button handlers that load a scene by its fixed name at once.
class SceneLoadButtons : public BaseBehaviour {
public:
    std::string Caption;

    static void LoadMenu();
    static void LoadDebug();
};
