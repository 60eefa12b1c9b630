/*
 * Describes the render components to the type registry, so that code holding only a type name and
 * a property name can read and write them. Each entry ties a C++ class to a name, a base and a
 * list of properties, and each property is a getter and setter pair that forwards to the class's
 * own accessors. Nothing is kept here: the one function fills the registry it is given.
 */
#include "platform/render/render_types.h"

#include <string>
#include <vector>

#include "platform/core/type_registry.h"
#include "platform/render/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/lod_group.h"
#include "platform/render/projector.h"
#include "platform/render/renderer.h"
#include "platform/render/rigidbody.h"
#include "platform/render/sphere_collider.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

// Entries are chained calls on what add returns, and a type registered here comes before the types
// that name it as base. Behaviour and Component are named as bases but not added here. The quoted
// names are independent of the accessors: renaming an accessor changes only the lambda, while
// changing the string changes the registered name. The getter lambdas state no return type, so
// they return copies even where the accessor returns a reference.
void RegisterRenderTypes(TypeRegistry& registry) {
    registry.add<Camera>("Camera")
        .base<Behaviour>()
        .property<float>(
            "fieldOfView", [](const Camera& c) { return c.fieldOfView(); },
            [](Camera& c, float v) { c.setFieldOfView(v); })
        .property<float>(
            "nearClipPlane", [](const Camera& c) { return c.nearClipPlane(); },
            [](Camera& c, float v) { c.setNearClipPlane(v); })
        .property<float>(
            "farClipPlane", [](const Camera& c) { return c.farClipPlane(); },
            [](Camera& c, float v) { c.setFarClipPlane(v); })
        .property<bool>(
            "orthographic", [](const Camera& c) { return c.orthographic(); },
            [](Camera& c, bool v) { c.setOrthographic(v); })
        .property<float>(
            "orthographicSize", [](const Camera& c) { return c.orthographicSize(); },
            [](Camera& c, float v) { c.setOrthographicSize(v); })
        .property<Rect>(
            "rect", [](const Camera& c) { return c.rect(); }, [](Camera& c, const Rect& v) { c.setRect(v); })
        .property<float>(
            "depth", [](const Camera& c) { return c.depth(); }, [](Camera& c, float v) { c.setDepth(v); })
        .property<int>(
            "clearFlags", [](const Camera& c) { return static_cast<int>(c.clearFlags()); },
            [](Camera& c, int v) {
                // The property is a plain int, so the range is checked before the cast: 0 or 5 is
                // dropped without an error and the camera keeps its flags.
                if (v >= 1 && v <= 4) c.setClearFlags(static_cast<CameraClearFlags>(v));
            })
        .property<int>(
            "cullingMask", [](const Camera& c) { return c.cullingMask(); },
            [](Camera& c, int v) { c.setCullingMask(v); });
    // Properties shared by the mesh, skinned, line and sprite renderers, whose entries name this
    // one as base instead of repeating them. The materials go through sharedMaterials(), not
    // materials(): the latter fills the slots with copies, so a mere read would change the
    // renderer. Writing the list goes through setSharedMaterials, which first destroys any copies
    // the renderer made for its further slots.
    registry.add<Renderer>("Renderer")
        .base<Behaviour>()
        .property<int>(
            "lightmapIndex", [](const Renderer& r) { return r.lightmapIndex(); },
            [](Renderer& r, int v) { r.setLightmapIndex(v); })
        .property<Vector4>(
            "lightmapScaleOffset", [](const Renderer& r) { return r.lightmapScaleOffset(); },
            [](Renderer& r, const Vector4& v) { r.setLightmapScaleOffset(v); })
        // A copy shares the original's materials, as slots of its own to copy on first use.
        .property<std::vector<Ref<Material>>>(
            "sharedMaterials", [](const Renderer& r) { return r.sharedMaterials(); },
            [](Renderer& r, const std::vector<Ref<Material>>& v) { r.setSharedMaterials(v); })
        .property<bool>(
            "receiveShadows", [](const Renderer& r) { return r.receiveShadows(); },
            [](Renderer& r, bool v) { r.setReceiveShadows(v); })
        .property<bool>(
            "castShadows", [](const Renderer& r) { return r.castShadows(); },
            [](Renderer& r, bool v) { r.setCastShadows(v); })
        .property<bool>(
            "useLightProbes", [](const Renderer& r) { return r.useLightProbes(); },
            [](Renderer& r, bool v) { r.setUseLightProbes(v); })
        .property<std::string>(
            "sortingLayerName", [](const Renderer& r) { return r.sortingLayerName(); },
            [](Renderer& r, const std::string& v) { r.setSortingLayerName(v); })
        .property<int>(
            "sortingOrder", [](const Renderer& r) { return r.sortingOrder(); },
            [](Renderer& r, int v) { r.setSortingOrder(v); });
    // Adds no property of its own; the entry makes the type known by name and ties it to Renderer.
    registry.add<MeshRenderer>("MeshRenderer").base<Renderer>();
    // The points form a single property holding the whole list, so one read or write covers them
    // all, not a point at a time. The width is likewise one number for the line.
    registry.add<LineRenderer>("LineRenderer")
        .base<Renderer>()
        .property<std::vector<Vector3>>(
            "positions", [](const LineRenderer& r) { return r.positions(); },
            [](LineRenderer& r, const std::vector<Vector3>& v) { r.SetPositions(v); })
        .property<Color>(
            "startColor", [](const LineRenderer& r) { return r.startColor(); },
            [](LineRenderer& r, const Color& v) { r.setStartColor(v); })
        .property<Color>(
            "endColor", [](const LineRenderer& r) { return r.endColor(); },
            [](LineRenderer& r, const Color& v) { r.setEndColor(v); })
        .property<bool>(
            "useWorldSpace", [](const LineRenderer& r) { return r.useWorldSpace(); },
            [](LineRenderer& r, bool v) { r.setUseWorldSpace(v); })
        .property<float>(
            "width", [](const LineRenderer& r) { return r.width(); }, [](LineRenderer& r, float v) { r.setWidth(v); });
    // Reads material() and not instanceMaterial(), so looking at the property never makes a copy.
    // Writing it shares the given material with the projector.
    registry.add<Projector>("Projector")
        .base<Behaviour>()
        .property<Ref<Material>>(
            "material", [](const Projector& p) { return p.material(); },
            [](Projector& p, const Ref<Material>& v) { p.setMaterial(v); });
    // Only the off-screen switch is added here; it is false on a new renderer.
    registry.add<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .base<Renderer>()
        .property<bool>(
            "updateWhenOffscreen", [](const SkinnedMeshRenderer& r) { return r.updateWhenOffscreen(); },
            [](SkinnedMeshRenderer& r, bool v) { r.setUpdateWhenOffscreen(v); });
    registry.add<SpriteRenderer>("SpriteRenderer")
        .base<Renderer>()
        .property<Color>(
            "color", [](const SpriteRenderer& r) { return r.color(); },
            [](SpriteRenderer& r, const Color& v) { r.setColor(v); });
    // The same properties serve every light type, so range and spotAngle can be set whatever the
    // type is.
    registry.add<Light>("Light")
        .base<Behaviour>()
        .property<int>(
            "type", [](const Light& l) { return static_cast<int>(l.type()); },
            [](Light& l, int v) {
                // As with the camera's clear flags, the number is checked before it becomes an
                // enum: 0, 1 and 2 are taken, while -1 or 3 leaves the light's type alone.
                if (v >= 0 && v <= 2) l.setType(static_cast<LightType>(v));
            })
        .property<Color>(
            "color", [](const Light& l) { return l.color(); }, [](Light& l, const Color& v) { l.setColor(v); })
        .property<float>(
            "intensity", [](const Light& l) { return l.intensity(); },
            [](Light& l, float v) { l.setIntensity(v); })
        .property<float>(
            "range", [](const Light& l) { return l.range(); }, [](Light& l, float v) { l.setRange(v); })
        .property<float>(
            "spotAngle", [](const Light& l) { return l.spotAngle(); },
            [](Light& l, float v) { l.setSpotAngle(v); });
    // Registered by name and base alone, with no properties.
    registry.add<LODGroup>("LODGroup").base<Component>();
    // Based on Component and not on Behaviour, so it brings an `enabled` property of its own,
    // which the box and sphere entries below take from this base.
    registry.add<Collider>("Collider").base<Component>().property<bool>(
        "enabled", [](const Collider& c) { return c.enabled(); }, [](Collider& c, bool v) { c.setEnabled(v); });
    registry.add<BoxCollider>("BoxCollider")
        .base<Collider>()
        .property<Vector3>(
            "center", [](const BoxCollider& c) { return c.center(); },
            [](BoxCollider& c, const Vector3& v) { c.setCenter(v); })
        .property<Vector3>(
            "size", [](const BoxCollider& c) { return c.size(); },
            [](BoxCollider& c, const Vector3& v) { c.setSize(v); });
    // A body is not a collider: its base is Component, and freezeRotation is the one property
    // offered.
    registry.add<Rigidbody>("Rigidbody")
        .base<Component>()
        .property<bool>(
            "freezeRotation", [](const Rigidbody& b) { return b.freezeRotation(); },
            [](Rigidbody& b, bool v) { b.setFreezeRotation(v); });
    // Mirrors the box entry, with a single radius in place of the size vector.
    registry.add<SphereCollider>("SphereCollider")
        .base<Collider>()
        .property<Vector3>(
            "center", [](const SphereCollider& c) { return c.center(); },
            [](SphereCollider& c, const Vector3& v) { c.setCenter(v); })
        .property<float>(
            "radius", [](const SphereCollider& c) { return c.radius(); },
            [](SphereCollider& c, float v) { c.setRadius(v); });
}

}  // namespace platform
