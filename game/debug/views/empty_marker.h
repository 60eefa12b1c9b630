#pragma once
// Marks an object for the code that searches for it; no fields, no behaviour.
#include "platform/core/behaviour.h"

class EmptyMarker : public platform::Behaviour {};
