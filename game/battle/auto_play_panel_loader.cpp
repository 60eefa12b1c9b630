/*
 * Finishes a panel load, storing the status view before the callback so that done can already read
 * it through get_View.
 */
#include "game/battle/auto_play_panel_loader.h"

void AutoPlayPanelLoader::OnLoaded(const platform::Ref<platform::GameObject>& loaded,
                                   const std::function<void()>& done) {
    Pending = 0;
    view_ = loaded ? loaded->GetComponent<AutoPlayStatusView>() : nullptr;
    if (done) done();
}
