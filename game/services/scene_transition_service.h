#pragma once
// Moves the game between its scenes by number: loads the scene (the battle scene beside the menus)
// and calls back once its objects have woken. In the overlay mode the loaded SceneTransitionOverlay
// shows the load's progress until the scene is there.
#include <functional>
#include <string>

class SceneTransitionService {
public:
    static constexpr int kMenuScene = 0;
    static constexpr int kBattleScene = 1;
    static constexpr int kBootScene = 4;
    static constexpr int kOverlayMode = 1;
    static constexpr const char* kMenuSceneName = "Menu";
    static constexpr const char* kBattleSceneName = "Battle";
    static constexpr const char* kBootSceneName = "Start";
    // Broadcast with the scene id when a transition starts and the caller asked for it.
    static constexpr const char* kTransitionStartedEvent = "SceneTransition.Started";
    static constexpr const char* kUnknownScene = "SceneTransitionService: no scene has the id ";

    // An unknown id logs an error and never calls back.
    static void LoadScene(int sceneId, std::function<void()> completion, bool broadcastStart, int mode);
    // The scene name of an id; empty for an unknown one.
    static std::string SceneName(int sceneId);
    // The mode of the last transition.
    static int get_LastMode();
};
