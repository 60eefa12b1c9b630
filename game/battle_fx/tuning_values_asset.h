#pragma once
// Four tuning values of the battle presentation, kept in an authored asset.
#include "platform/core/scriptable_object.h"

namespace platform {
class TypeRegistry;
}

class TuningValuesAsset : public platform::ScriptableObject {
public:
    float Scale = 2.5f;
    int Low = 20;
    int Middle = 50;
    int High = 80;

    static void RegisterType(platform::TypeRegistry& registry);
};
