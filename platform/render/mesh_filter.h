#pragma once
// Hands a mesh to the renderer on the same object. The mesh is shared: whoever builds it keeps a handle.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace platform {

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace platform
