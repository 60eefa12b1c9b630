#pragma once
// Registers the online match screen's components (its pages, widgets, dialogs and views) for the
// view documents; repeated calls do nothing.
#include "platform/core/type_registry.h"

void RegisterOnlineMatchTypes(platform::TypeRegistry& registry);
