#pragma once
// A battle-tutorial step that points at a card control and gives the local player every action back
// while it waits for the press.
#include <memory>

#include "game/screens/tutorial/tutorial_focus_action.h"

class TutorialFocusCardAction : public TutorialFocusAction {
protected:
    void OnExecute() override;
};
