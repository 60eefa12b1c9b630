/*
 * Each factory only stores a builder. Objects are made when Instantiate runs it, and the line and
 * mesh builders create a new material each time, so instances do not share one.
 */
#include "platform/render/primitive_prefab.h"

#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"

namespace platform {
namespace {

// Indexed by the value of PrimitiveType, so the order must match the enum: Cube is 3 and picks the
// fourth name.
constexpr const char* kPrimitiveNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
constexpr const char* kDefaultShader = "Standard";

}  // namespace

PrimitivePrefab PrimitivePrefab::Line() {
    return PrimitivePrefab([] {
        Ref<GameObject> object = GameObject::Create("Line");
        Ref<LineRenderer> line = object->AddComponent<LineRenderer>();
        line->setSharedMaterial(Material::Create(Shader::Find(kDefaultShader)));
        return object;
    });
}

PrimitivePrefab PrimitivePrefab::Primitive(PrimitiveType type) {
    return PrimitivePrefab([type] {
        const char* name = kPrimitiveNames[static_cast<int>(type)];
        Ref<GameObject> object = GameObject::Create(name);
        Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->setMesh(name);
        renderer->setSharedMaterial(Material::Create(Shader::Find(kDefaultShader)));
        return object;
    });
}

PrimitivePrefab PrimitivePrefab::Empty(std::string name) {
    // The name is captured by value because the builder outlives this call's parameter.
    return PrimitivePrefab([name] { return GameObject::Create(name); });
}

}  // namespace platform
