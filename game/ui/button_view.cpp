/*
 * On waking registers a click handler that hands Callback the label's text as it reads then.
 */
#include "game/ui/button_view.h"

void ButtonView::Awake() {
    if (Button) Button->AddListener([this] { OnButtonClicked(); });
}

void ButtonView::OnButtonClicked() {
    if (Callback) Callback(LabelText());
}
