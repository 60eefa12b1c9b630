/*
 * Gives list pages their default showing and binding, which derived pages can override.
 */
#include "game/debug/views/item_page_list.h"

#include "game/framework/game_object_util.h"
#include "platform/core/game_object.h"

void ItemPageList::SetShown(bool shown) {
    GameObjectUtil::SetActiveIfChanged(gameObject(), shown);
    if (Visibility) Visibility->setEnabled(shown);
}

void ItemPageList::Bind(const std::shared_ptr<ScreenModel>& data, const DoneCallback& onDone) {
    (void)data;
    // Called even though nothing was filled, so a caller waiting for the page still goes on.
    if (onDone) onDone();
}
