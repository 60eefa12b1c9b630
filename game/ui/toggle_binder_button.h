#pragma once
// A button view that shows a progress node's completed and locked flags in two toggles and reports a
// change of the completed toggle with its label's text. Its own updates never reach ToggleChanged.
#include <functional>
#include <string>

#include "game/data/progress_node.h"
#include "game/ui/button_view.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"

class ToggleBinderButton : public ButtonView {
public:
    using ToggleCallback = std::function<void(const std::string& label, bool value)>;

    platform::Ref<platform::Toggle> CompletedToggle;
    // Shows the locked flag; never interactable.
    platform::Ref<platform::Toggle> LockedToggle;
    ToggleCallback ToggleChanged;

    // The node is not owned: the screen that binds it keeps it alive while shown.
    void SetData(const ProgressNode* node);
    const ProgressNode* get_Data() const { return data_; }
    void Refresh();
    void OnToggleChanged(bool value);

protected:
    void Awake() override;

private:
    const ProgressNode* data_ = nullptr;
};
