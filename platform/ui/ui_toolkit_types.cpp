/*
 * Describes the UI component types to a TypeRegistry, so that documents can create them by name
 * and set their members. One function does it all: it first registers the render types, then adds
 * each class with its base and the members a document may set. Members reach the registry in two
 * ways: as a getter and setter pair where the class has accessors, or as a plain member pointer
 * where the data is public. The quoted names are what documents refer to, so renaming one affects
 * the documents that use it.
 */
#include "platform/ui/ui_toolkit_types.h"

#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace platform {

void RegisterUiToolkitTypes(TypeRegistry& registry) {
    RegisterRenderTypes(registry);
    // Reshaping keeps anchored positions, so the order of these in a document does not matter.
    registry.add<RectTransform>("RectTransform")
        .base<Transform>()
        .property<Vector2>(
            "anchorMin", [](const RectTransform& t) { return t.anchorMin(); },
            [](RectTransform& t, const Vector2& v) { t.setAnchorMin(v); })
        .property<Vector2>(
            "anchorMax", [](const RectTransform& t) { return t.anchorMax(); },
            [](RectTransform& t, const Vector2& v) { t.setAnchorMax(v); })
        .property<Vector2>(
            "pivot", [](const RectTransform& t) { return t.pivot(); },
            [](RectTransform& t, const Vector2& v) { t.setPivot(v); })
        .property<Vector2>(
            "sizeDelta", [](const RectTransform& t) { return t.sizeDelta(); },
            [](RectTransform& t, const Vector2& v) { t.setSizeDelta(v); })
        .property<Vector2>(
            "anchoredPosition", [](const RectTransform& t) { return t.anchoredPosition(); },
            [](RectTransform& t, const Vector2& v) { t.setAnchoredPosition(v); });
    // No member is listed here, so a document can place a Button but finds no property of Button's
    // own to set. The same holds for the other types below that give only a base.
    registry.add<Button>("Button").base<Behaviour>();
    // Graphic is added before Text and Image, which name it as their base; raycastTarget is
    // registered here once and not repeated on them.
    registry.add<Graphic>("Graphic").base<Behaviour>().property<bool>(
        "raycastTarget", [](const Graphic& g) { return g.raycastTarget(); },
        [](Graphic& g, bool on) { g.setRaycastTarget(on); });
    // Labels are authored in documents; a set text is a layout change, so it goes through the setter.
    registry.add<Text>("Text")
        .base<Graphic>()
        .property<std::string>(
            "text", [](const Text& t) { return t.text(); }, [](Text& t, const std::string& v) { t.setText(v); })
        .property<int>(
            "fontSize", [](const Text& t) { return t.fontSize(); }, [](Text& t, int size) { t.setFontSize(size); });
    // The fill type and fill amount that UiRasterizer::Draw reads are not registered, so they have
    // to be set from code.
    registry.add<Image>("Image").base<Graphic>();
    registry.add<Toggle>("Toggle").base<Behaviour>();
    // Plain member pointers: writing either limit runs no Slider code, unlike the setters used for
    // Text. The two can therefore be written in either order, and nothing at this point checks
    // that the minimum lies below the maximum.
    registry.add<Slider>("Slider")
        .base<Behaviour>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue);
    registry.add<CanvasGroup>("CanvasGroup")
        .base<Behaviour>()
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    registry.add<RectMask2D>("RectMask2D").base<Behaviour>();
    registry.add<GraphicRaycaster>("GraphicRaycaster").base<Behaviour>();
    registry.add<InputField>("InputField").base<Behaviour>();
    // Item lists stack their items with a layout group.
    registry.add<VerticalLayoutGroup>("VerticalLayoutGroup")
        .base<Behaviour>()
        .field("spacing", static_cast<float VerticalLayoutGroup::*>(&LayoutGroup::spacing))
        .field("childControlWidth", static_cast<bool VerticalLayoutGroup::*>(&LayoutGroup::childControlWidth))
        .field("childForceExpandWidth",
               static_cast<bool VerticalLayoutGroup::*>(&LayoutGroup::childForceExpandWidth));
    registry.add<LayoutElement>("LayoutElement")
        .base<Behaviour>()
        .field("preferredWidth", &LayoutElement::preferredWidth)
        .field("preferredHeight", &LayoutElement::preferredHeight)
        .field("ignoreLayout", &LayoutElement::ignoreLayout);
    registry.add<Dropdown>("Dropdown").base<Behaviour>();
    registry.add<ScrollRect>("ScrollRect")
        .base<Behaviour>()
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical);
    // renderMode travels as an int, cast both ways without a range check, so a document holds the
    // enumerator's number. Renumbering Canvas::RenderMode would change what existing documents
    // mean. The properties go through setters, so whatever Canvas does on a change also happens
    // when a document is applied.
    registry.add<Canvas>("Canvas")
        .base<Behaviour>()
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
    // uiScaleMode is handed over as the field itself, with its own type, where Canvas converts its
    // mode to int by hand.
    registry.add<CanvasScaler>("CanvasScaler")
        .base<Behaviour>()
        .field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("scaleFactor", &CanvasScaler::scaleFactor)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    registry.add<EventSystem>("EventSystem").base<Behaviour>();
}

}  // namespace platform
