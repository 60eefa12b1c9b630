/*
 * Keeps the vertex, index, uv and colour arrays of a weapon trail and uploads them to one mesh.
 * GetVertices hands out a range of the arrays, the trail writes straight into the public vectors
 * and raises the changed flags, and LateUpdate copies the arrays over and lowers the flags. The
 * owner's separateObject setting decides whether that mesh sits on its own scene object or is held
 * here and drawn directly. Vertices are world positions in both cases, so the mesh is placed at
 * the origin without rotation.
 */
#include "game/debug/effects/trail_vertex_pool.h"

#include <algorithm>

#include "game/battle/battle_render_names.h"
#include "game/battle_fx/rendering/scene_texture_receivers.h"
#include "game/debug/effects/weapon_trail.h"
#include "platform/core/layer_mask.h"
#include "platform/math/matrix4x4.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"

namespace {

// Returns 0 while the request leaves at least one element spare; otherwise wanted is rounded up to
// the next multiple of 108 above it. A request for 180 gives 180 - 72 + 108 = 216, and an exact
// 108 gives 216. The result exceeds wanted, so one growth step covers the request.
int Growth(int used, int wanted, int capacity) {
    if (used + wanted < capacity) return 0;
    return wanted - wanted % TrailVertexPool::kBlockSize + TrailVertexPool::kBlockSize;
}

template <class T>
void Grow(std::vector<T>& array, int by) {
    array.resize(array.size() + static_cast<std::size_t>(by));
}

}  // namespace

// Points the whole segment at vertex 0, which collapses its triangles to nothing while the range
// stays reserved.
void TrailVertexSegment::ClearIndices() {
    if (pool == nullptr) return;
    std::fill_n(pool->indices.begin() + indexStart, indexCount, 0);
    pool->indicesChanged = true;
}

TrailVertexPool::TrailVertexPool(const platform::Ref<platform::Material>& material, WeaponTrail& owner)
    : owner_(&owner), material_(material) {
    if (owner.separateObject)
        CreateMeshObject();
    else
        ownMesh_ = std::make_shared<platform::Mesh>();
    // These sizes must match the initial vertexCapacity of 4 and indexCapacity of 6, because
    // growth is added to both alike.
    vertices.assign(4, {});
    indices.assign(6, 0);
    uvs.assign(4, {});
    colors.assign(4, {});
}

void TrailVertexPool::CreateMeshObject() {
    // Without a material meshFilter_ stays null, so mesh() returns null and LateUpdate skips the
    // upload.
    if (!material_) return;
    const platform::Ref<platform::GameObject> object =
        platform::GameObject::Create(std::string(kMeshObjectPrefix) + material_->name());
    object->setLayer(owner_->gameObject().layer());
    meshFilter_ = object->AddComponent<platform::MeshFilter>();
    const platform::Ref<platform::MeshRenderer> renderer = object->AddComponent<platform::MeshRenderer>();
    object->transform().setPosition(platform::Vector3::zero());
    object->transform().setRotation(platform::Quaternion::identity());
    renderer->setCastShadows(false);
    renderer->setReceiveShadows(false);
    renderer->setSharedMaterial(material_);
    renderer->setSortingLayerName(owner_->sortingLayerName);
    renderer->setSortingOrder(owner_->sortingOrder);
    meshFilter_->setSharedMesh(std::make_shared<platform::Mesh>());
    BindSceneTexture(*renderer);
}

void TrailVertexPool::BindSceneTexture(platform::MeshRenderer& renderer) {
    // A trail drawn with the scene-sampling shader distorts what is behind it: it takes the main
    // camera's scene texture like any other receiver. Without the capture it keeps its layer and no block.
    const platform::Ref<platform::Shader>& shader = material_->shader();
    if (!shader || shader->name() != BattleRenderNames::kSceneReceiverShader) return;
    platform::MaterialPropertyBlock block;
    if (!SceneTextureReceivers::BuildSceneBlock(BattleRenderNames::kMainCameraObject, block)) return;
    // The block belongs to this renderer, so the material shared with other users is not changed.
    renderer.SetPropertyBlock(block);
    const int layer = platform::LayerMask::NameToLayer(BattleRenderNames::kSceneReceiverLayer);
    if (layer >= 0) renderer.gameObject().setLayer(layer);
}

// Reserves a range by advancing the used counters and returns its start as an offset, which stays
// valid when the vectors reallocate. With the default 60 rows, a trail asks for 180 vertices and
// 708 indices, and the capacities go from 4 to 220 and from 6 to 762.
TrailVertexSegment TrailVertexPool::GetVertices(int vertexCount, int indexCount) {
    const int vertexGrowth = Growth(verticesUsed, vertexCount, vertexCapacity);
    const int indexGrowth = Growth(indicesUsed, indexCount, indexCapacity);
    verticesUsed += vertexCount;
    indicesUsed += indexCount;
    if (vertexGrowth != 0 || indexGrowth != 0) {
        // Vertices, uvs and colours grow by the same amount, since a mesh needs them equally long.
        Grow(vertices, vertexGrowth);
        Grow(uvs, vertexGrowth);
        Grow(colors, vertexGrowth);
        Grow(indices, indexGrowth);
        vertexCapacity += vertexGrowth;
        indexCapacity += indexGrowth;
        vertexCountChanged = indicesChanged = colorsChanged = uvsChanged = verticesChanged = true;
    }
    return {verticesUsed - vertexCount, indicesUsed - indexCount, vertexCount, indexCount, this};
}

platform::Mesh* TrailVertexPool::mesh() const {
    if (!owner_->separateObject) return ownMesh_.get();
    return meshFilter_ ? meshFilter_->sharedMesh().get() : nullptr;
}

void TrailVertexPool::RecalculateBounds() {
    if (platform::Mesh* m = mesh()) m->RecalculateBounds();
}

void TrailVertexPool::SetMeshObjectActive(bool active) {
    if (meshFilter_) meshFilter_->gameObject().SetActive(active);
}

void TrailVertexPool::Destroy() {
    if (!owner_->separateObject) {
        ownMesh_.reset();
    } else if (meshFilter_) {
        platform::Object::Destroy(&meshFilter_->gameObject());
    }
}

void TrailVertexPool::LateUpdate() {
    // Without its mesh object (destroyed by others) there is nothing to upload into.
    platform::Mesh* const m = mesh();
    if (m == nullptr) return;
    // Clear also drops uvs, colours and triangles. GetVertices raises their flags together with
    // vertexCountChanged, so they are all uploaded again below.
    if (vertexCountChanged) m->Clear();
    m->vertices = vertices;
    if (uvsChanged) m->uv = uvs;
    if (colorsChanged) m->colors = colors;
    // Triangles follow the vertices, because their indices must refer to vertices the mesh already
    // has.
    if (indicesChanged) m->triangles = indices;
    m->RecalculateBounds();
    indicesChanged = colorsChanged = uvsChanged = verticesChanged = vertexCountChanged = false;
    if (!owner_->separateObject)
        platform::Graphics::DrawMesh(*m, platform::Matrix4x4::identity(), material_.get(), owner_->gameObject().layer());
}
