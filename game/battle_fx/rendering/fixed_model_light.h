#pragma once
// A constant light direction for a model outside battle, written once into its renderers' own
// material instances.
#include "platform/core/behaviour.h"
#include "platform/math/vector4.h"

namespace platform {
class TypeRegistry;
}

class FixedModelLight : public platform::Behaviour {
public:
    platform::Vector4 direction{0.3213937f, -0.7660445f, -0.5566705f, 0.0f};
    float paramA = 0.3f;
    float paramB = 0.3f;

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
};
