#pragma once
// Hands a mesh to the renderer on the same object. The mesh is shared: whoever builds it keeps a handle.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace platform {

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) {
        sharedMesh_ = std::move(mesh);
        ownMesh_ = false;
    }
    // The filter's own mesh: a copy of the shared one made on first use and kept (an empty mesh
    // without one), so changing it leaves other filters of the shared mesh alone.
    const std::shared_ptr<Mesh>& mesh() {
        if (!ownMesh_) {
            sharedMesh_ = sharedMesh_ ? std::make_shared<Mesh>(*sharedMesh_) : std::make_shared<Mesh>();
            ownMesh_ = true;
        }
        return sharedMesh_;
    }

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool ownMesh_ = false;
};

}  // namespace platform
