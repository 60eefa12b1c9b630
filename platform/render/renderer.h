#pragma once
// What draws an object: a shared material, or the renderer's own copy of it made on first use of
// material(); the copy is destroyed with the renderer. A camera's render draws an enabled renderer as
// the flat rectangle its world bounds project to (camera.h). Renderers have no meshes here: the world
// bounds are the local bounds (a unit cube unless set) carried through the object's pose.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/bounds.h"
#include "platform/math/vector4.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"

namespace platform {

class Renderer : public Behaviour {
public:
    const Ref<Material>& sharedMaterial() const { return sharedMaterial_; }
    void setSharedMaterial(const Ref<Material>& material) { sharedMaterial_ = material; }
    // The renderer's own material: made from the shared one the first time and kept; null when there
    // is no shared material.
    Ref<Material> material();
    void setMaterial(const Ref<Material>& material);
    // Every material slot, the shared material first; empty without one.
    std::vector<Ref<Material>> sharedMaterials() const;
    // The first entry becomes the shared material.
    void setSharedMaterials(const std::vector<Ref<Material>>& materials);
    // Every slot's own material: each shared one copied the first time and kept, destroyed with the
    // renderer (the first is material()).
    std::vector<Ref<Material>> materials();

    // The per-renderer values: copied out and in, so one block object can serve many renderers.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

    const Bounds& localBounds() const { return localBounds_; }
    void setLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    // The local bounds' eight corners carried through the object's position, rotation and scale.
    Bounds bounds() const;
    // Whether some camera drew it in the last frame; the runtime draws nothing, so tests set it.
    bool isVisible() const { return isVisible_; }
    void setIsVisible(bool visible) { isVisible_ = visible; }

    // -1: no baked lightmap. The scale-offset is (scale x, scale y, offset x, offset y).
    int lightmapIndex() const { return lightmapIndex_; }
    void setLightmapIndex(int index) { lightmapIndex_ = index; }
    const Vector4& lightmapScaleOffset() const { return lightmapScaleOffset_; }
    void setLightmapScaleOffset(const Vector4& scaleOffset) { lightmapScaleOffset_ = scaleOffset; }
    bool receiveShadows() const { return receiveShadows_; }
    void setReceiveShadows(bool receive) { receiveShadows_ = receive; }
    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool cast) { castShadows_ = cast; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void setSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool useLightProbes() const { return useLightProbes_; }
    void setUseLightProbes(bool use) { useLightProbes_ = use; }

    // Enabled renderers on active objects, in the order they became so.
    static const std::vector<Renderer*>& allRenderers();

    ~Renderer() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DropMoreCopies();

    MaterialPropertyBlock propertyBlock_;
    Bounds localBounds_{Vector3{}, Vector3{1.0f, 1.0f, 1.0f}};
    Vector4 lightmapScaleOffset_{1.0f, 1.0f, 0.0f, 0.0f};
    int lightmapIndex_ = -1;
    bool isVisible_ = true;
    bool receiveShadows_ = true;
    bool castShadows_ = true;
    bool useLightProbes_ = true;
    std::string sortingLayerName_;
    int sortingOrder_ = 0;
    Ref<Material> sharedMaterial_;
    Ref<Material> ownMaterial_;
    std::vector<Ref<Material>> moreMaterials_;
    // The further slots hold the renderer's own copies.
    bool ownMoreMaterials_ = false;
};

// A renderer of a mesh, named after its primitive ("Sphere", "Cube", ...).
class MeshRenderer final : public Renderer {
public:
    const std::string& mesh() const { return mesh_; }
    void setMesh(std::string mesh) { mesh_ = std::move(mesh); }

private:
    std::string mesh_;
};

// A renderer of a skinned mesh. Off screen it normally stops following its bones; a fighter's
// renderers keep updating so that their bounds stay right for the offscreen character camera.
class SkinnedMeshRenderer final : public Renderer {
public:
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void setUpdateWhenOffscreen(bool update) { updateWhenOffscreen_ = update; }

private:
    bool updateWhenOffscreen_ = false;
};

}  // namespace platform
