#pragma once

// The developer panel: buttons that flush the save store, reload the player's data, send the plain
// server call, open two dialogs and restart from the boot scene, cleaning the download and data
// caches first on request. Drawn with the immediate-mode GUI while the options screen's info panel
// shows. Every handler acts only in a development build; otherwise it logs and does nothing.

#include <string>

#include "game/framework/base_behaviour.h"

class DeveloperPanel : public BaseBehaviour {
public:
    DeveloperPanel();

    std::string firstDialog;
    std::string unusedText;
    std::string secondDialog;

    void Reload();
    void Flush();
    void Restart();
    void CleanCacheAndRestart();
    void OpenFirstDialog();
    void OpenSecondDialog();
    void PlainCall();

    // Shown while an options info panel is active (or when set, for a developer scene of its own).
    bool alwaysShown = false;
    bool get_Shown() const;
    void OnGUI();

    // True in a development build; otherwise logs that the named tool did nothing.
    static bool ActsHere(const char* tool);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenDialog(const std::string& name);
    int guiId_ = -1;
};
