/*
 * Hooks the target right after requesting the popup instead of waiting for the first update.
 */
#include "game/screens/tutorial/tutorial_focus_action.h"

void TutorialFocusAction::OnExecute() {
    TutorialActionBase::OnExecute();
    FindTarget();
}
