#pragma once
// A tutorial step that hooks its target as soon as it starts: when the object is there already, its
// button or toggle ends the step from the first frame on.
#include "game/screens/tutorial/tutorial_action_base.h"

class TutorialFocusAction : public TutorialActionBase {
protected:
    void OnExecute() override;
};
