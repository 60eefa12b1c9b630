/*
 * Turns one of two layout objects on and the other off; either may be unset.
 */
#include "game/ui/home/menu_frame.h"

#include "game/framework/game_object_util.h"

void MenuFrame::SetHomeLayout(bool home) {
    home_ = home;
    if (HomeLayout) GameObjectUtil::SetActiveIfChanged(*HomeLayout, home);
    if (OtherLayout) GameObjectUtil::SetActiveIfChanged(*OtherLayout, !home);
}
