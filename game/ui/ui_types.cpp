#include "game/ui/ui_types.h"

#include "game/ui/dialog_base.h"
#include "game/ui/list_group_item_view.h"
#include "game/ui/list_item_view.h"
#include "game/ui/list_view_cell.h"
#include "game/ui/message_dialog.h"
#include "game/ui/message_dialog_button.h"
#include "game/ui/node_link_line.h"
#include "game/ui/node_link_view.h"
#include "game/ui/panel_sort_order.h"
#include "game/ui/panel_view.h"
#include "game/ui/tracked_view.h"
#include "game/ui/view_controller.h"
#include "game/ui/view_opener.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_toolkit_types.h"

void RegisterUiTypes(platform::TypeRegistry& registry) {
    platform::RegisterUiToolkitTypes(registry);
    registry.add<platform::Button>("Button").base<platform::Behaviour>();
    registry.add<BaseBehaviour>("BaseBehaviour").base<platform::Behaviour>();
    registry.add<ViewController>("ViewController").base<BaseBehaviour>();
    registry.add<TrackedView>("TrackedView").base<BaseBehaviour>().field("ViewName", &TrackedView::ViewName);
    registry.add<PanelView>("PanelView")
        .base<BaseBehaviour>()
        .field("HideByLayer", &PanelView::HideByLayer)
        .field("BroadcastOnHide", &PanelView::BroadcastOnHide)
        .field("BroadcastOnShow", &PanelView::BroadcastOnShow);
    registry.add<PanelSortOrder>("PanelSortOrder")
        .base<BaseBehaviour>()
        .field("SortOrder", &PanelSortOrder::SortOrder);
    registry.add<DialogBase>("DialogBase").base<BaseBehaviour>().field("Priority", &DialogBase::Priority);
    registry.add<platform::Graphic>("Graphic").base<platform::Behaviour>();
    registry.add<platform::Text>("Text").base<platform::Graphic>();
    registry.add<platform::Image>("Image").base<platform::Graphic>();
    registry.add<platform::Toggle>("Toggle").base<platform::Behaviour>();
    registry.add<platform::CanvasGroup>("CanvasGroup")
        .base<platform::Behaviour>()
        .field("alpha", &platform::CanvasGroup::alpha)
        .field("interactable", &platform::CanvasGroup::interactable)
        .field("blocksRaycasts", &platform::CanvasGroup::blocksRaycasts);
    registry.add<platform::RectMask2D>("RectMask2D").base<platform::Behaviour>();
    using platform::RectTransform;
    registry.add<RectTransform>("RectTransform")
        .base<platform::Transform>()
        .property<platform::Vector2>(
            "anchorMin", [](const RectTransform& r) { return r.anchorMin(); },
            [](RectTransform& r, const platform::Vector2& v) { r.setAnchorMin(v); })
        .property<platform::Vector2>(
            "anchorMax", [](const RectTransform& r) { return r.anchorMax(); },
            [](RectTransform& r, const platform::Vector2& v) { r.setAnchorMax(v); })
        .property<platform::Vector2>(
            "pivot", [](const RectTransform& r) { return r.pivot(); },
            [](RectTransform& r, const platform::Vector2& v) { r.setPivot(v); })
        .property<platform::Vector2>(
            "sizeDelta", [](const RectTransform& r) { return r.sizeDelta(); },
            [](RectTransform& r, const platform::Vector2& v) { r.setSizeDelta(v); });
    using platform::Canvas;
    registry.add<Canvas>("Canvas")
        .base<platform::Behaviour>()
        .property<int>(
            "renderMode", [](const Canvas& c) { return static_cast<int>(c.renderMode()); },
            [](Canvas& c, int mode) { c.setRenderMode(static_cast<Canvas::RenderMode>(mode)); })
        .property<bool>(
            "overrideSorting", [](const Canvas& c) { return c.overrideSorting(); },
            [](Canvas& c, bool on) { c.setOverrideSorting(on); })
        .property<int>(
            "sortingOrder", [](const Canvas& c) { return c.sortingOrder(); },
            [](Canvas& c, int order) { c.setSortingOrder(order); })
        .property<float>(
            "planeDistance", [](const Canvas& c) { return c.planeDistance(); },
            [](Canvas& c, float distance) { c.setPlaneDistance(distance); });
    using platform::CanvasScaler;
    registry.add<CanvasScaler>("CanvasScaler")
        .base<platform::Behaviour>()
        .field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("scaleFactor", &CanvasScaler::scaleFactor)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    registry.add<platform::EventSystem>("EventSystem").base<platform::Behaviour>();
    registry.add<MessageDialogButton>("MessageDialogButton").base<BaseBehaviour>();
    registry.add<MessageDialog>("MessageDialog").base<DialogBase>();
    registry.add<ViewOpener>("ViewOpener")
        .base<BaseBehaviour>()
        .field("Mode", &ViewOpener::Mode)
        .field("ViewName", &ViewOpener::ViewName)
        .field("HideOthers", &ViewOpener::HideOthers)
        .field("OnlyIfInactive", &ViewOpener::OnlyIfInactive);
    registry.add<ListItemView>("ListItemView")
        .base<BaseBehaviour>()
        .field("Button", &ListItemView::Button)
        .field("Highlight", &ListItemView::Highlight)
        .field("SelectionMarker", &ListItemView::SelectionMarker)
        .field("Clickable", &ListItemView::Clickable);
    registry.add<ListGroupItemView>("ListGroupItemView")
        .base<BaseBehaviour>()
        .field("Button", &ListGroupItemView::Button)
        .field("Highlight", &ListGroupItemView::Highlight)
        .field("Clickable", &ListGroupItemView::Clickable);
    registry.add<ListViewCell>("ListViewCell")
        .base<BaseBehaviour>()
        .field("FollowHoveredRect", &ListViewCell::FollowHoveredRect)
        .field("DragLayer", &ListViewCell::DragLayer);
    registry.add<NodeLinkView>("NodeLinkView").base<BaseBehaviour>();
    registry.add<NodeLinkLine>("NodeLinkLine").base<BaseBehaviour>();
}
