#pragma once
// Prefabs of simple objects: a line with a LineRenderer, or a primitive mesh (sphere, cylinder,
// cube, ...) with a MeshRenderer; both with a material of the standard shader. Instantiate makes a
// new object from it each time.
#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class PrimitivePrefab {
public:
    using Build = std::function<Ref<GameObject>()>;

    static PrimitivePrefab Line();
    static PrimitivePrefab Primitive(PrimitiveType type);
    // An object with no renderer.
    static PrimitivePrefab Empty(std::string name);
    explicit PrimitivePrefab(Build build) : build_(std::move(build)) {}

    Ref<GameObject> Instantiate() const { return build_ ? build_() : nullptr; }

private:
    Build build_;
};

}  // namespace platform
