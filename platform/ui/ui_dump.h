#pragma once

// The visible UI as text, for tests and tools to compare: one line per active element (an object with
// a rect transform under an active canvas) in draw order, bottom first:
//   PATH [X Y W H] | Text "..." | Button interactable=on | Image sprite="s" fill=0.500 raycast=on
// The rectangle runs from the element's bottom-left to its top-right corner in screen pixels (through
// its canvas's camera, if any; negative sizes for an inverted one, "[not finite]" when it is not), from
// the screen's bottom-left; numbers have fixed decimals (one for pixels, three for
// fractions) so that the text can be golden. Strings are quoted with \" \\ \n escaped.
//
// The platform's own components are described here; others (the game's) add a part through a
// describer registered for their type. A component takes the describer of its own type, else the first
// registered for a type it derives from; registering a type again replaces its describer.

#include <functional>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/core/component.h"

namespace platform {

class GameObject;

class UiDump {
public:
    // Answers the part's text (without the " | " before it); an empty text adds nothing.
    using Describer = std::function<std::string(const Component&)>;

    template <class T>
    static void Register(std::function<std::string(const T&)> describe) {
        Add(
            std::type_index(typeid(T)), [](const Component& c) { return c.As<T>() != nullptr; },
            [describe = std::move(describe)](const Component& c) {
                return describe(static_cast<const T&>(c));
            });
    }
    template <class T>
    static void Unregister() {
        Remove(std::type_index(typeid(T)));
    }

    // The whole visible UI, one line per element, each ending in a newline.
    static std::string Text();
    // The line of one element (without its newline).
    static std::string Line(const GameObject& element);

    // Helpers for describers, at the dump's precision.
    static std::string Number(float value, int decimals);
    static std::string Quoted(std::string_view text);
    static const char* OnOff(bool on) { return on ? "on" : "off"; }

private:
    using Matches = bool (*)(const Component&);
    static void Add(std::type_index type, Matches matches, Describer describe);
    static void Remove(std::type_index type);
};

}  // namespace platform
