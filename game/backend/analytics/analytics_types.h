#pragma once
// The analytics library's registration: the event types under their class names, each made by name as
// an AnalyticsEvent (the analytics tester lists and fires them).
namespace platform {
class TypeRegistry;
}

void RegisterAnalyticsTypes(platform::TypeRegistry& registry);
