#pragma once
// Marks an object of a prefab so that scripts can find it by component type; it does nothing.
#include "platform/core/behaviour.h"

class PlaceholderComponent : public platform::Behaviour {};
