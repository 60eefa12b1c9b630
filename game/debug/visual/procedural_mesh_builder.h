#pragma once
// A flat ribbon mesh through a list of points, handed to the mesh filter on the same object, and a
// texture offset on the renderer's own material that scrolls by unscaled time.
#include <memory>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace platform {
class Material;
class MeshFilter;
class Renderer;
struct Mesh;
}  // namespace platform

struct RibbonPoint {
    platform::Vector3 direction;
    platform::Vector3 position;
};

class ProceduralMeshBuilder : public BaseBehaviour {
public:
    // A non-zero value switches its axis on; a negative one selects the wrap of a falling offset.
    float scrollX = 0.0f;
    float scrollY = 0.0f;
    float width = 1.0f;
    // Offset change per second; its sign is the direction.
    float scrollSpeed = 10.0f;
    // Builds in the following Update.
    bool rebuildRequested = false;

    const platform::Ref<platform::Renderer>& get_Renderer() const { return meshRenderer_; }
    void set_Renderer(const platform::Ref<platform::Renderer>& renderer);

    void AddPoint(const platform::Vector3& position, const platform::Vector3& direction);
    void SetPoints(std::vector<RibbonPoint> points);
    // The mesh stays until a later build.
    void ClearPoints() { points_.clear(); }
    void Rebuild() { Build(); }

    const std::vector<RibbonPoint>& points() const { return points_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Build();
    platform::Ref<platform::Material> Material();

    platform::Ref<platform::Renderer> meshRenderer_;
    platform::Ref<platform::MeshFilter> meshFilter_;
    platform::Ref<platform::Material> material_;
    std::vector<RibbonPoint> points_;
};
