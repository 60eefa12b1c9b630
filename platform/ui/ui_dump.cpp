/*
 * Writes the visible UI as text, one line per element in draw order. A line starts with the
 * element's path and screen rectangle, then adds a part for each component that has something to
 * say. That part joins the built-in description with the text of a describer looked up by type.
 * Describers live in one process-wide list which Add and Remove change, with no locking around it.
 */
#include "platform/ui/ui_dump.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_draw_order.h"
#include "platform/ui/ui_driver.h"

namespace platform {

namespace {

// `matches` tells whether a component is of this type or derived from it, which the exact `type`
// comparison cannot.
struct Entry {
    std::type_index type;
    bool (*matches)(const Component&);
    UiDump::Describer describe;
};

std::vector<Entry>& describers() {
    // Created on first use, so a describer can be registered from another file's static
    // initialiser.
    static std::vector<Entry> entries;
    return entries;
}

// Two passes, so an exact type beats a base type registered earlier. The pointer leads into the
// list and is good only until that list changes.
const UiDump::Describer* DescriberFor(const Component& component) {
    const std::type_index type(typeid(component));
    for (const Entry& entry : describers())
        if (entry.type == type) return &entry.describe;
    for (const Entry& entry : describers())
        if (entry.matches(component)) return &entry.describe;
    return nullptr;
}

std::string Interactable(const Selectable& selectable) {
    return std::string("interactable=") + UiDump::OnOff(selectable.IsInteractable());
}

// The platform's own part of a component; empty when it has none.
std::string Describe(const Component& component) {
    if (const auto* text = dynamic_cast<const Text*>(&component))
        return "Text " + UiDump::Quoted(text->text());
    if (const auto* image = dynamic_cast<const Image*>(&component)) {
        std::string part = "Image sprite=" + UiDump::Quoted(image->sprite());
        if (image->type() == Image::Type::Filled) part += " fill=" + UiDump::Number(image->fillAmount(), 3);
        return part + " raycast=" + UiDump::OnOff(image->raycastTarget());
    }
    // Buttons and toggles are also Selectables, so they must be tested before the general case
    // below, or they would print as "Selectable".
    if (const auto* button = dynamic_cast<const Button*>(&component))
        return "Button " + Interactable(*button);
    if (const auto* toggle = dynamic_cast<const Toggle*>(&component))
        return "Toggle " + Interactable(*toggle) + " on=" + UiDump::OnOff(toggle->isOn());
    if (const auto* selectable = dynamic_cast<const Selectable*>(&component))
        return "Selectable " + Interactable(*selectable);
    return {};
}

}  // namespace

void UiDump::Add(std::type_index type, Matches matches, Describer describe) {
    for (Entry& entry : describers()) {
        if (entry.type != type) continue;
        // Replaced in place, so the entry keeps its rank for components that match by base type.
        entry.matches = matches;
        entry.describe = std::move(describe);
        return;
    }
    describers().push_back({type, matches, std::move(describe)});
}

void UiDump::Remove(std::type_index type) {
    std::erase_if(describers(), [&](const Entry& entry) { return entry.type == type; });
}

std::string UiDump::Number(float value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Huge values print whole; "-0.0" prints as "0.0".
    char buffer[64];
    // Negative zero equals 0.0f too, so it loses its sign here.
    const double shown = value == 0.0f ? 0.0 : static_cast<double>(value);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, shown);
    std::string out(buffer);
    // A small negative can still round to zero: -0.04 with one decimal gives "-0.0" and becomes
    // "0.0". "-1.0" contains another digit and keeps its sign.
    if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

std::string UiDump::Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // The backslash is escaped as well, so a literal backslash followed by n stays distinct
        // from a line break.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string UiDump::Line(const GameObject& element) {
    std::string line = UiDriver::PathOf(element);
    const auto* rect = element.transform().As<RectTransform>();
    Canvas* canvas = Canvas::Of(element.transform());
    // Without a canvas, or when its event camera is null, world units are taken as pixels.
    const std::optional<Rect> bounds =
        rect ? UiScreenBounds(*rect, canvas ? canvas->eventCamera() : nullptr) : std::nullopt;
    if (bounds) {
        line += " [" + Number(bounds->x, 1) + " " + Number(bounds->y, 1) + " " + Number(bounds->width, 1) +
                " " + Number(bounds->height, 1) + "]";
    } else {
        line += rect ? " [not finite]" : " [no rect]";
    }
    for (const Ref<Component>& component : element.GetComponents<Component>()) {
        // The transform is passed over, since its rectangle is already on the line.
        if (!component || component.get() == &element.transform()) continue;
        std::string part = Describe(*component);
        if (const Describer* describer = DescriberFor(*component)) {
            std::string extra = (*describer)(*component);
            // A describer adds to the built-in part and does not replace it; a component with
            // neither leaves no trace on the line.
            if (!extra.empty()) part = part.empty() ? std::move(extra) : part + " | " + extra;
        }
        if (!part.empty()) line += " | " + part;
    }
    return line;
}

std::string UiDump::Text() {
    std::string text;
    for (const UiElement& element : UiElementsInDrawOrder()) text += Line(*element.object) + "\n";
    return text;
}

}  // namespace platform
