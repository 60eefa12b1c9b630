/*
 * Switches a view to one state, skipping empty references; the state's own element comes last, so
 * it ends up active even if it is also listed as hidden.
 */
#include "game/ui/state_label_view.h"

#include "game/framework/game_object_util.h"

void StateLabelView::ShowState(const std::string& label) {
    for (const platform::Ref<platform::GameObject>& element : Hidden)
        if (element) GameObjectUtil::SetActiveIfChanged(*element, false);
    if (Shown) GameObjectUtil::SetActiveIfChanged(*Shown, true);
    if (Label) Label->setText(label);
}
