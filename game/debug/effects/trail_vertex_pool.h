#pragma once
// The mesh arrays of weapon trails: each trail reserves a segment of vertices and indices. The arrays
// grow in blocks of 108 and are uploaded whole every frame, so a running trail allocates nothing.
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"

namespace platform {
class MeshRenderer;
}

class TrailVertexPool;
class WeaponTrail;

struct TrailVertexSegment {
    int vertexStart = 0;
    int indexStart = 0;
    int vertexCount = 0;
    int indexCount = 0;
    TrailVertexPool* pool = nullptr;

    void ClearIndices();
};

class TrailVertexPool {
public:
    static constexpr int kBlockSize = 108;
    static constexpr const char* kMeshObjectPrefix = "WeaponTrailMesh ";

    TrailVertexPool(const platform::Ref<platform::Material>& material, WeaponTrail& owner);

    TrailVertexSegment GetVertices(int vertexCount, int indexCount);
    // The separate object's mesh (null once it is gone), or the pool's own.
    platform::Mesh* mesh() const;
    void RecalculateBounds();
    void SetMeshObjectActive(bool active);
    void Destroy();
    void LateUpdate();

    std::vector<platform::Vector3> vertices;
    std::vector<int> indices;
    std::vector<platform::Vector2> uvs;
    std::vector<platform::Color> colors;
    bool indicesChanged = true;
    bool colorsChanged = true;
    bool uvsChanged = true;
    bool verticesChanged = true;
    int vertexCapacity = 4;
    int verticesUsed = 0;
    int indexCapacity = 6;
    int indicesUsed = 0;
    bool vertexCountChanged = false;

    const platform::Ref<platform::MeshFilter>& meshFilter() const { return meshFilter_; }

private:
    void CreateMeshObject();
    void BindSceneTexture(platform::MeshRenderer& renderer);

    WeaponTrail* owner_;
    platform::Ref<platform::MeshFilter> meshFilter_;
    std::shared_ptr<platform::Mesh> ownMesh_;
    platform::Ref<platform::Material> material_;
};
