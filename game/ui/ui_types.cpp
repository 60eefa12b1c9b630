#include "game/ui/ui_types.h"

#include "game/ui/dialog_base.h"
#include "game/ui/message_dialog.h"
#include "game/ui/message_dialog_button.h"
#include "game/ui/panel_sort_order.h"
#include "game/ui/panel_view.h"
#include "game/ui/tracked_view.h"
#include "game/ui/view_controller.h"
#include "game/ui/view_opener.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void RegisterUiTypes(platform::TypeRegistry& registry) {
    registry.add<platform::Camera>("Camera").base<platform::Behaviour>();
    registry.add<platform::Button>("Button").base<platform::Behaviour>();
    registry.add<BaseBehaviour>("BaseBehaviour").base<platform::Behaviour>();
    registry.add<ViewController>("ViewController").base<BaseBehaviour>();
    registry.add<TrackedView>("TrackedView").base<BaseBehaviour>().field("ViewName", &TrackedView::ViewName);
    registry.add<PanelView>("PanelView")
        .base<BaseBehaviour>()
        .field("HideByLayer", &PanelView::HideByLayer)
        .field("BroadcastOnHide", &PanelView::BroadcastOnHide)
        .field("BroadcastOnShow", &PanelView::BroadcastOnShow);
    registry.add<PanelSortOrder>("PanelSortOrder").base<BaseBehaviour>().field("SortOrder", &PanelSortOrder::SortOrder);
    registry.add<DialogBase>("DialogBase").base<BaseBehaviour>().field("Priority", &DialogBase::Priority);
    registry.add<platform::Text>("Text").base<platform::Behaviour>();
    registry.add<MessageDialogButton>("MessageDialogButton").base<BaseBehaviour>();
    registry.add<MessageDialog>("MessageDialog").base<DialogBase>();
    registry.add<ViewOpener>("ViewOpener")
        .base<BaseBehaviour>()
        .field("Mode", &ViewOpener::Mode)
        .field("ViewName", &ViewOpener::ViewName)
        .field("HideOthers", &ViewOpener::HideOthers)
        .field("OnlyIfInactive", &ViewOpener::OnlyIfInactive);
}
