#pragma once
// Widgets on objects of their own, for the tests of the cell and reward fillers.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cell_testing {

inline platform::Ref<platform::Text> Label(const std::string& name, const std::string& text = "") {
    const platform::Ref<platform::Text> label =
        platform::GameObject::Create(name)->AddComponent<platform::Text>();
    label->setText(text);
    return label;
}

inline platform::Ref<platform::Image> Picture(const std::string& name) {
    return platform::GameObject::Create(name)->AddComponent<platform::Image>();
}

inline platform::Ref<platform::GameObject> Part(const std::string& name, bool active) {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create(name);
    object->SetActive(active);
    return object;
}

}  // namespace cell_testing
