#pragma once
// The host of the online match screen in its preset mode: when the versus scene wakes it starts
// loading the portraits and the sprite cache, brings up the screen under itself with the preset
// fighters of a built-in text, and draws its overlay above the scene's other children. The overlay is
// its display: the screen shows it while it is shown and hides it when the battle begins.
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class OnlineMatchScreen;

class VersusSceneSetup : public platform::Behaviour {
public:
    static constexpr const char* kPortraitGroup = "VersusPortraits";
    static constexpr const char* kSecondPortraitGroup = "VersusPortraitsExtra";
    static constexpr const char* kScreenPrefabPath = "UI/OnlineMatchPanel";
    static constexpr const char* kPresetTextPath = "Texts/VersusPresets";
    // Only a text carrying this member is a preset record.
    static constexpr std::string_view kPresetMarker = "\"fighters\"";

    // Drawn last among its parent's children.
    platform::Ref<platform::GameObject> Overlay;
    platform::Ref<OnlineMatchScreen> Screen;

    // The set-up of the loaded versus scene, or null.
    static platform::Ref<VersusSceneSetup> get_Instance();
    // Refreshes the online-match screen when there is one.
    static void RefreshScreen();
    static void LoadSecondPortraits();
    // The back action of the preset mode: the screen's own (from its start page it removes the host).
    void Back();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadPresets();
};
