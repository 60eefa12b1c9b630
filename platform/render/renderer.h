#pragma once
// What draws an object: a shared material, or the renderer's own copy of it made on first use of
// material(); the copy is destroyed with the renderer. Recorded, nothing drawn.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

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

protected:
    void OnDestroy() override;

private:
    Ref<Material> sharedMaterial_;
    Ref<Material> ownMaterial_;
    std::vector<Ref<Material>> moreMaterials_;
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
