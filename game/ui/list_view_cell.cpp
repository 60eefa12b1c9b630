#include "game/ui/list_view_cell.h"

#include "game/ui/view_stack_manager.h"

void ListViewCell::Start() {
    if (!DragLayer) {
        if (platform::Ref<ViewStackManager> manager = ViewStackManager::Instance())
            DragLayer = manager->TopLayer();
    }
}

void ListViewCell::UpdatePosition() {
    if (DragCallback) DragCallback(*this);
}
