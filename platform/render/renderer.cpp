/*
 * Keeps the list of enabled renderers, computes world bounds and manages material copies. OnEnable
 * and OnDisable maintain the list. Materials start out shared; material() and materials() swap
 * copies into the slots on first use, and OnDestroy destroys the copies still held.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/matrix4x4.h"

namespace platform {
namespace {

// Never freed, so a renderer destroyed during program exit can still remove itself.
std::vector<Renderer*>& Enabled() {
    static auto* renderers = new std::vector<Renderer*>;
    return *renderers;
}

void Forget(const Renderer* renderer) {
    auto& renderers = Enabled();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), renderer), renderers.end());
}

}  // namespace

const std::vector<Renderer*>& Renderer::allRenderers() { return Enabled(); }

Renderer::~Renderer() { Forget(this); }

void Renderer::OnEnable() {
    // Removing first keeps a repeated enable from listing the renderer twice.
    Forget(this);
    Enabled().push_back(this);
}

void Renderer::OnDisable() { Forget(this); }

Bounds Renderer::bounds() const {
    const Transform& t = gameObject().transform();
    Vector3 scale = t.localScale();
    // Multiplies in the local scale of every ancestor: 2 under a parent of 3 gives 6.
    for (const Transform* p = t.parent(); p; p = p->parent()) scale = Vector3::Scale(scale, p->localScale());
    const Matrix4x4 pose = Matrix4x4::TRS(t.position(), t.rotation(), scale);
    const Vector3 lo = localBounds_.min();
    const Vector3 hi = localBounds_.max();
    Bounds world(pose.MultiplyPoint(lo), Vector3{});
    // Bits 0, 1 and 2 of `corner` choose hi or lo for x, y and z: 5 is (hi, lo, hi). Corner 0
    // already started the box, so the origin is not drawn in by mistake.
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(pose.MultiplyPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return world;
}

Ref<Material> Renderer::material() {
    if (!ownMaterial_ && sharedMaterial_) {
        ownMaterial_ = Material::Create(*sharedMaterial_);
        // The shared slot now points at the copy too, so sharedMaterial() returns what is in use.
        sharedMaterial_ = ownMaterial_;
    }
    return ownMaterial_;
}

void Renderer::setMaterial(const Ref<Material>& material) {
    // Setting the same material again must not destroy it.
    if (ownMaterial_ && ownMaterial_ != material) Object::Destroy(ownMaterial_);
    ownMaterial_ = material;
    sharedMaterial_ = material;
}

std::vector<Ref<Material>> Renderer::sharedMaterials() const {
    std::vector<Ref<Material>> materials;
    if (!sharedMaterial_ && moreMaterials_.empty()) return materials;
    materials.push_back(sharedMaterial_);
    materials.insert(materials.end(), moreMaterials_.begin(), moreMaterials_.end());
    return materials;
}

void Renderer::setSharedMaterials(const std::vector<Ref<Material>>& materials) {
    DropMoreCopies();
    sharedMaterial_ = materials.empty() ? nullptr : materials.front();
    // An empty list has no begin() + 1, hence the empty range from end() to end().
    moreMaterials_.assign(materials.empty() ? materials.end() : materials.begin() + 1, materials.end());
}

std::vector<Ref<Material>> Renderer::materials() {
    std::vector<Ref<Material>> all;
    if (!sharedMaterial_ && moreMaterials_.empty()) return all;
    all.push_back(material());
    // The flag makes later calls return the same copies; empty slots stay null and keep their
    // position.
    if (!ownMoreMaterials_) {
        for (Ref<Material>& slot : moreMaterials_)
            if (slot) slot = Material::Create(*slot);
        ownMoreMaterials_ = true;
    }
    all.insert(all.end(), moreMaterials_.begin(), moreMaterials_.end());
    return all;
}

// Destroys the further slots only when they hold copies, never materials shared with others.
void Renderer::DropMoreCopies() {
    if (ownMoreMaterials_)
        for (const Ref<Material>& copy : moreMaterials_)
            if (copy) Object::Destroy(copy);
    ownMoreMaterials_ = false;
}

void Renderer::OnDestroy() {
    Forget(this);
    DropMoreCopies();
    if (ownMaterial_) Object::Destroy(ownMaterial_);
    ownMaterial_ = nullptr;
}

}  // namespace platform
