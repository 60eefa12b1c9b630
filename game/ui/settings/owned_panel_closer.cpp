/*
 * Hides its own object first, then broadcasts true on the owned-items flag event.
 */
#include "game/ui/settings/owned_panel_closer.h"

#include "game/framework/message_hub.h"
#include "game/ui/settings/settings_names.h"

void OwnedPanelCloser::Close() {
    gameObject().SetActive(false);
    MessageHub::Broadcast<bool>(SettingsNames::kOwnedItemsFlagEvent, true);
}
