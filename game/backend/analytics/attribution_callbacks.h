#pragma once
// Receives the install-attribution kit's answers on the object "AppsFlyerTrackerCallbacks": the conversion
// data becomes the installation's one attribution event; a conversion error is logged; an app-open
// attribution is taken and ignored; an app-open failure has no receiver.
#include <string>

#include "platform/core/behaviour.h"

namespace platform {
class TypeRegistry;
}

class AttributionCallbacks : public platform::Behaviour {
public:
    static constexpr const char* kConversionDataPrefix = "AttributionCallbacks: conversion data: ";
    static constexpr const char* kConversionError = "AttributionCallbacks: the conversion data failed";
    static constexpr const char* kNotAnObject = "AttributionCallbacks: the conversion data is no JSON object";

    // Registers the type and its message methods (once per registry).
    static void RegisterType(platform::TypeRegistry& registry);

    void didReceiveConversionData(std::string json);
    void didReceiveConversionDataWithError(std::string error);
    void onAppOpenAttribution(std::string json) { (void)json; }
};
