#pragma once
// Moves the vertices of its mesh up and down with two sine waves, every frame, in double precision.
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

namespace platform {
struct Mesh;
}  // namespace platform

class WaveMeshDeformer : public platform::Behaviour {
public:
    double amplitude = 0.025;
    double firstWaveSpeed = 0.007;
    double secondWaveSpeed = 0.001;
    // Waves run while set.
    bool waving = true;

    const std::shared_ptr<platform::Mesh>& mesh() const { return mesh_; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<platform::Mesh> mesh_;
    std::vector<platform::Vector3> vertices_;
    std::vector<int> triangles_;
    platform::Vector3 size_;
};
