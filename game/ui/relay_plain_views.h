#pragma once
// The model-view prefabs' components without behaviour of their own. Kept together: none does
// anything.
#include <array>
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/component.h"

// The object a pointer relay is set up with: clicks are relayed while it exists.
class RelayAnchor : public BaseBehaviour {};

// Marks the root of a rendered model view.
class ModelViewRoot : public BaseBehaviour {};

// Marks the object a model view's camera looks at.
class ModelViewFocus : public platform::Component {};

// The component types (registered names) a model view's parts carry.
class ModelViewPartTypes : public BaseBehaviour {
public:
    static constexpr int kTypeCount = 4;
    std::array<std::string, kTypeCount> TypeNames;
};
