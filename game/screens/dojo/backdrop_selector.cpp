/*
 * Ties the canvas to a camera and turns each backdrop event into one FadeShow call per panel, true
 * for the matching index only.
 */
#include "game/screens/dojo/backdrop_selector.h"

#include <algorithm>

#include "game/framework/message_hub.h"
#include "game/screens/home/versus_names.h"
#include "game/screens/menu/fade_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

void BackdropSelector::Setup(platform::Camera* camera) {
    Canvas = GetComponent<platform::Canvas>();
    if (Canvas) Canvas->setWorldCamera(camera);
    // A repeated Setup only updates the canvas; without this guard the handler would be added
    // twice.
    if (listening_) return;
    MessageHub::AddListener<int>(VersusNames::kBackdropEvent, {this, &BackdropSelector::OnBackdrop});
    listening_ = true;
}

void BackdropSelector::OnBackdrop(const int index) {
    gameObject().SetActive(true);
    const std::size_t count = std::min(Panels.size(), kMaxPanels);
    for (std::size_t i = 0; i < count; ++i) {
        // Index 2 with four panels gives false, false, true, false; -1 matches none.
        if (Panels[i]) Panels[i]->FadeShow(static_cast<int>(i) == index);
    }
}

void BackdropSelector::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (listening_) MessageHub::RemoveListener<int>(VersusNames::kBackdropEvent, {this, &BackdropSelector::OnBackdrop});
    listening_ = false;
}
