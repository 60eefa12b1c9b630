/*
 * Draws the fighters into a shadow texture from a light whose direction is this object's forward
 * axis, and gives texture and matrices to the receiving surfaces. Start builds the camera and
 * texture and picks the receivers; a hook then records the fighters' renderers whenever it is
 * called. UpdateShadowProjection fits the camera round the visible fighters and publishes the
 * matrices, and RenderShadowMap draws with that camera, so the fit has to come first for both to
 * agree. OnDestroy removes the hook and frees the camera and texture.
 */
#include "game/battle_fx/rendering/character_render_camera.h"

#include <cmath>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "platform/core/debug.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/math/quaternion.h"
#include "platform/render/gl.h"

namespace {

using platform::Bounds;
using platform::Matrix4x4;
using platform::Vector3;

// Compared with a squared length, so a box counts as empty when its diagonal is shorter than about
// 0.00001.
constexpr float kEmptySize = 1e-10f;
// Added to each fighter's own box: its shadow reaches beyond its silhouette.
constexpr Vector3 kCasterMargin{1.5f, 1.0f, 1.0f};
// Gives the ground footprint a little thickness, so it is a box and not a flat plane.
constexpr float kFootprintHeight = 0.1f;
constexpr float kEpsilon = 1.401298e-45f;

bool isEmpty(const Bounds& b) { return b.size().sqrMagnitude() < kEmptySize; }

// An empty total is replaced, not extended; otherwise the result would stretch to wherever the
// empty box happens to lie.
void grow(Bounds& total, const Bounds& part) {
    if (isEmpty(total))
        total = part;
    else
        total.Encapsulate(part);
}

// Clears the fourth column too, so a translation must be written after this call.
void setRow(Matrix4x4& m, int row, const Vector3& v) {
    m(row, 0) = v.x;
    m(row, 1) = v.y;
    m(row, 2) = v.z;
    m(row, 3) = 0.0f;
}

}  // namespace

void CharacterRenderCamera::Start() {
    SetUpShadowCamera();
    BattleSceneController::SetPlayerModelsHook([this] { CollectPlayerLods(); });
    hooked_ = true;
}

void CharacterRenderCamera::OnDestroy() {
    // The hook captured a bare pointer to this object, so it must be gone before the object is.
    // The flag keeps an object that never set a hook from clearing someone else's.
    if (hooked_) BattleSceneController::SetPlayerModelsHook({});
    hooked_ = false;
    ReleaseShadowCamera();
}

Vector3 CharacterRenderCamera::lightDirection() const { return transform().rotation() * Vector3{0.0f, 0.0f, 1.0f}; }

void CharacterRenderCamera::SetUpShadowCamera() {
    using platform::RenderTextureFormat;
    const platform::Ref<platform::GameObject> object =
        platform::GameObject::Create(std::string(BattleRenderNames::kShadowCameraObject));
    object->transform().setPosition(transform().position());
    object->transform().setRotation(transform().rotation());
    shadowCamera_ = object->AddComponent<platform::Camera>();
    platform::Camera& camera = *shadowCamera_;
    camera.setBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    camera.setClearFlags(platform::CameraClearFlags::SolidColor);
    camera.setOrthographic(false);
    camera.setRect({0.0f, 0.0f, 1.0f, 1.0f});
    camera.ResetAspect();
    camera.setCullingMask(kShadowLayerMask);
    // Disabled, the camera does not draw by itself each frame; RenderShadowMap triggers it
    // explicitly.
    camera.setEnabled(false);

    RenderTextureFormat format = RenderTextureFormat::Default;
    // The first supported format in this order wins; if none is supported, the default format
    // stays.
    for (const RenderTextureFormat candidate : {RenderTextureFormat::Depth, RenderTextureFormat::RHalf,
                                                RenderTextureFormat::R8, RenderTextureFormat::ARGB32}) {
        if (!platform::RenderTexture::SupportsFormat(candidate)) continue;
        format = candidate;
        break;
    }
    // A depth-only texture has no colour to clear.
    if (format == RenderTextureFormat::Depth) camera.setClearFlags(platform::CameraClearFlags::Depth);
    shadowTexture_ = std::make_unique<platform::RenderTexture>(textureSize, textureSize, kDepthBits, format);
    shadowTexture_->Create();
    camera.setTargetTexture(shadowTexture_.get());
    camera.setPixelRect({0.0f, 0.0f, static_cast<float>(textureSize), static_cast<float>(textureSize)});
    shadowMatrix_ = Matrix4x4::identity();
    gpuShadowMatrix_ = Matrix4x4::identity();

    receivers_.clear();
    const platform::Ref<platform::GameObject> root = platform::GameObject::Find(BattleRenderNames::kReceiversRootObject);
    // Camera and texture are ready by now, so without the root the shadow map can still be drawn;
    // there are just no receivers to get it.
    if (!root) {
        platform::Debug::LogError(std::string("CharacterRenderCamera: no receivers root named ") +
                                  std::string(BattleRenderNames::kReceiversRootObject));
        return;
    }
    for (const auto& renderer : root->GetComponentsInChildren<platform::Renderer>(true)) {
        for (const auto& material : renderer->sharedMaterials()) {
            // One material with the keyword is enough, and the break keeps a renderer from being
            // listed twice. The keyword is looked at only here, so switching it on later does not
            // add a receiver.
            if (!material || !material->IsKeywordEnabled(BattleRenderNames::kShadowReceiverKeyword)) continue;
            receivers_.push_back(renderer);
            break;
        }
    }
}

void CharacterRenderCamera::CollectPlayerLods() {
    BattleNativeBridge* const bridge = BattleNativeBridge::get_Instance();
    if (!bridge) return;
    for (int p = 0; p < 2; ++p) {
        const platform::Ref<platform::GameObject> model = bridge->GetPlayerModel(p);
        const platform::Ref<platform::LODGroup> group = model ? model->GetComponent<platform::LODGroup>() : nullptr;
        if (!group) {
            platform::Debug::LogError("CharacterRenderCamera: the model of player " + std::to_string(p) +
                                      (model ? " has no level-of-detail group" : " is missing"));
            // Drops old records from the failing player onward. If player 1 fails, the fresh
            // record of player 0 stays; if player 0 fails, both slots are cleared.
            for (int later = p; later < 2; ++later) players_[static_cast<std::size_t>(later)].reset();
            return;
        }
        PlayerLodRecord record;
        record.name = model->name();
        record.model = model;
        record.lodGroup = group;
        record.lods = group->GetLODs();
        for (const platform::LOD& level : record.lods) {
            // A level without usable renderers still gets an empty list, so list positions keep
            // matching the levels.
            auto& renderers = record.renderersByLevel.emplace_back();
            for (const auto& renderer : level.renderers)
                if (renderer) renderers.push_back(renderer);
        }
        if (platform::Transform* hidden = model->transform().Find(BattleRenderNames::kModelHiddenChild))
            hidden->gameObject().SetActive(false);
        players_[static_cast<std::size_t>(p)] = std::move(record);
    }
}

Bounds CharacterRenderCamera::CollectVisibleCasterBounds() {
    visibleCasters_.clear();
    Bounds total;
    const Vector3 light = lightDirection();
    for (const auto& player : players_) {
        if (!player || !player->model || !player->model->activeInHierarchy()) continue;
        Bounds own;
        for (const auto& level : player->renderersByLevel) {
            // The first renderer stands for its whole level: if it is visible, all renderers of
            // the level count as casters, and if not, the level is skipped.
            if (level.empty() || !level.front() || !level.front()->isVisible()) continue;
            for (const auto& renderer : level) {
                if (!renderer) continue;
                grow(own, renderer->bounds());
                visibleCasters_.push_back(renderer);
            }
        }
        own.Expand(kCasterMargin);
        if (std::fabs(light.y) >= kMinLightY) {
            const Vector3 c = own.center;
            // Follows the light from the box's centre down to the plane y = 0. With a centre of
            // (0, 2, 0) and light (0.6, -0.8, 0), the factor is -2 / -0.8 = 2.5 and the point is
            // (1.5, 0, 0). A footprint there brings the place where the shadow falls into the fit.
            const Vector3 ground = c + light * (-c.y / light.y);
            own.Encapsulate(Bounds(ground, {own.size().x, kFootprintHeight, own.size().z}));
        }
        grow(total, own);
    }
    return total;
}

void CharacterRenderCamera::UpdateShadowProjection() {
    const platform::Ref<platform::Camera> main = platform::Camera::main();
    // The first player's model is required; the second slot may be empty, and the bounds then
    // cover one fighter.
    if (!main || !shadowCamera_ || !players_[0] || !players_[0]->model) return;
    // Fitting and the ground projection both divide by the light's y. The previous matrices stay
    // in use, and the flag limits the warning to one per object.
    if (std::fabs(lightDirection().y) < kMinLightY) {
        if (!warnedUnfit_)
            platform::Debug::LogWarning("CharacterRenderCamera: the light is horizontal; the shadow is not fitted");
        warnedUnfit_ = true;
        return;
    }
    const Bounds bounds = CollectVisibleCasterBounds();
    FitOrthographicProjection(*main, bounds);
    platform::Shader::SetGlobalMatrix(BattleRenderNames::kGlobalShadowMatrix, gpuShadowMatrix_);
    if (shadowTexture_ && !shadowTexture_->IsCreated()) shadowTexture_->Create();
    for (const auto& receiver : receivers_) {
        if (!receiver) continue;
        // Reading the block first keeps properties that others have set on this renderer, as
        // setting it replaces the whole block.
        receiver->GetPropertyBlock(block_);
        block_.SetTexture(BattleRenderNames::kShadowTextureProperty, shadowTexture_.get());
        // Receivers get the plain matrix, whereas the global one above has gone through the
        // conversion for the graphics API.
        block_.SetMatrix(BattleRenderNames::kShadowMatrixProperty, shadowMatrix_);
        block_.SetFloat(BattleRenderNames::kShadowStrengthProperty, shadowStrength);
        receiver->SetPropertyBlock(block_);
    }
}

bool CharacterRenderCamera::FitOrthographicProjection(const platform::Camera& viewCamera, const Bounds& bounds) {
    const Vector3 light = lightDirection();
    if (std::fabs(light.y) < kMinLightY || !shadowCamera_) return false;
    const Vector3 view = viewCamera.transform().rotation() * Vector3{0.0f, 0.0f, 1.0f};
    const Vector3 c = bounds.center;
    // Slides along the light from the centre to the height of the box's top. With centre (0, 1,
    // 0), top 2 and light (0.6, -0.8, 0), the factor is 1 / -0.8 = -1.25 and the eye is (-0.75, 2,
    // 0).
    const Vector3 eye = c + light * ((bounds.max().y - c.y) / light.y);
    const Vector3 up = OrthogonalUp(view, light);
    const Matrix4x4 lookAt = BuildLookAtMatrix(eye, c, up);
    // The box is measured again in the light's space, so the projection encloses all eight corners
    // as the light sees them.
    const Bounds box = TransformBounds(bounds, lookAt);
    const Matrix4x4 projection = BuildOrthographicMatrix(box.min(), box.max());
    platform::Camera& camera = *shadowCamera_;
    camera.setNearClipPlane(box.min().z);
    camera.setFarClipPlane(box.max().z);
    camera.transform().setPosition(eye);
    camera.transform().setRotation(viewCamera.transform().rotation());
    camera.setOrthographic(true);
    camera.setUseOcclusionCulling(false);
    camera.setWorldToCameraMatrix(lookAt);
    camera.setProjectionMatrix(projection);
    shadowMatrix_ = projection * lookAt;
    gpuShadowMatrix_ = platform::GL::GetGPUProjectionMatrix(projection, true) * lookAt;
    return true;
}

// Fits a perspective warp that gives more of the texture to what is near the view camera. Each
// failing check returns before the camera or the matrices are touched, so the last fit remains.
bool CharacterRenderCamera::FitWarpedProjection(const platform::Camera& viewCamera, const Bounds& bounds) {
    if (!shadowCamera_) return false;
    const Vector3 light = lightDirection();
    const Vector3 view = viewCamera.transform().rotation() * Vector3{0.0f, 0.0f, 1.0f};
    const Vector3 p = viewCamera.transform().position();
    const float nearV = viewCamera.nearClipPlane();
    const float cosG = Vector3::Dot(view, light);
    // Rounding can push the cosine slightly past 1; the clamp keeps the root from becoming NaN.
    const float sinG = std::sqrt(std::max(0.0f, 1.0f - cosG * cosG));
    if (sinG < kMinLightY) return false;  // looking along the light: no warp to fit
    const Vector3 up = OrthogonalUp(view, light);
    const Bounds lightBox = TransformBounds(bounds, BuildLookAtMatrix(p, p + light, up));
    const float d = std::fabs(lightBox.max().y - lightBox.min().y);
    const float zn = nearV / sinG;
    const float zf = zn + d * sinG;
    // Sets the strength of the warp. With a near plane of 0.5, a sine of 1 and d = 4, zn is 0.5
    // and zf 4.5, so the ratio is sqrt(9) - 1 = 2 and n = 4 / 2 = 2. The warp then runs from 2 to
    // 6, and its origin lies 2 - 0.5 = 1.5 behind the camera along up.
    const float ratio = std::sqrt(zf / zn) - 1.0f;
    // Catches a box without depth, a near plane of zero and NaN; the negated comparison is true
    // for NaN as well.
    if (!(ratio > 0.0f) || !std::isfinite(ratio)) return false;
    const float n = d / ratio;
    const Vector3 q = p - up * (n - nearV);
    const Matrix4x4 lookAt = BuildLookAtMatrix(q, q + light, up);
    const Matrix4x4 warp = BuildWarpMatrix(n, n + d);
    // Measured after the warp, so the orthographic part stretches the warped box over the full
    // clip range.
    const Bounds box = TransformBounds(bounds, warp * lookAt);
    const Matrix4x4 projection = BuildOrthographicMatrix(box.min(), box.max()) * warp;
    platform::Camera& camera = *shadowCamera_;
    camera.setNearClipPlane(n);
    camera.setFarClipPlane(n + d);
    camera.transform().setPosition(q);
    camera.transform().setRotation(viewCamera.transform().rotation());
    camera.setOrthographic(false);
    camera.setUseOcclusionCulling(false);
    camera.setWorldToCameraMatrix(lookAt);
    camera.setProjectionMatrix(projection);
    shadowMatrix_ = projection * lookAt;
    gpuShadowMatrix_ = platform::GL::GetGPUProjectionMatrix(shadowMatrix_, true);
    return true;
}

void CharacterRenderCamera::RenderShadowMap() {
    if (!shadowCamera_ || !shadowTexture_) return;
    shadowCamera_->setTargetTexture(shadowTexture_.get());
    shadowCamera_->RenderWithShader(replacementShader.get(), BattleRenderNames::kShadowReplacementTag);
}

void CharacterRenderCamera::ReleaseShadowCamera() {
    if (shadowCamera_) {
        // The camera was given a bare pointer to the texture, so it is detached before the texture
        // goes. Clearing both members lets a second call find nothing to do.
        shadowCamera_->setTargetTexture(nullptr);
        platform::Object::Destroy(&shadowCamera_->gameObject());
    }
    shadowCamera_ = nullptr;
    if (shadowTexture_) shadowTexture_->Release();
    shadowTexture_.reset();
}

// The z axis points from the target back to the eye, so what lies ahead has negative z: with the
// eye at (0, 2, 0) and the target at the origin, the target lands at z = -2. The up vector must
// not be parallel to the line of sight, or the x axis collapses to zero.
Matrix4x4 CharacterRenderCamera::BuildLookAtMatrix(const Vector3& eye, const Vector3& target, const Vector3& up) {
    const Vector3 z = (eye - target).normalized();
    const Vector3 x = Vector3::Cross(up, z).normalized();
    const Vector3 y = Vector3::Cross(z, x);
    Matrix4x4 m;
    setRow(m, 0, x);
    setRow(m, 1, y);
    setRow(m, 2, z);
    m(0, 3) = -Vector3::Dot(x, eye);
    m(1, 3) = -Vector3::Dot(y, eye);
    m(2, 3) = -Vector3::Dot(z, eye);
    m(3, 3) = 1.0f;
    return m;
}

// Maps min to -1 and max to 1 on each axis. For x from 2 to 6 the scale is 2 / 4 = 0.5 and the
// offset -8 / 4 = -2, so 2 gives -1 and 6 gives 1. The box needs some extent on every axis because
// of the divisions.
Matrix4x4 CharacterRenderCamera::BuildOrthographicMatrix(const Vector3& min, const Vector3& max) {
    const Vector3 s = max - min;
    const Vector3 t = max + min;
    Matrix4x4 m;
    m(0, 0) = 2.0f / s.x;
    m(0, 3) = -t.x / s.x;
    m(1, 1) = 2.0f / s.y;
    m(1, 3) = -t.y / s.y;
    m(2, 2) = 2.0f / s.z;
    m(2, 3) = -t.z / s.z;
    return m;
}

// Makes w equal to the incoming y, so the later division shrinks things as y grows. For n = 2 and
// f = 6, y = 2 becomes -5 and y = 6 becomes -3; the caller's orthographic fit brings that range to
// -1 and 1.
Matrix4x4 CharacterRenderCamera::BuildWarpMatrix(float n, float f) {
    Matrix4x4 m;
    m(1, 1) = (n + f) / (n - f);
    m(1, 3) = 2.0f * n * f / (n - f);
    m(3, 1) = 1.0f;
    m(3, 3) = 0.0f;
    return m;
}

// In the result x changes fastest, then y, then z: index 5 is high x, low y, high z.
std::array<Vector3, 8> CharacterRenderCamera::GetBoundsCorners(const Bounds& bounds) {
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    return {Vector3{lo.x, lo.y, lo.z}, Vector3{hi.x, lo.y, lo.z}, Vector3{lo.x, hi.y, lo.z}, Vector3{hi.x, hi.y, lo.z},
            Vector3{lo.x, lo.y, hi.z}, Vector3{hi.x, lo.y, hi.z}, Vector3{lo.x, hi.y, hi.z}, Vector3{hi.x, hi.y, hi.z}};
}

Bounds CharacterRenderCamera::TransformBounds(const Bounds& bounds, const Matrix4x4& m) {
    const auto corners = GetBoundsCorners(bounds);
    const auto map = [&m](const Vector3& p) {
        // For a look-at matrix w is 1 and the division changes nothing; with the warp it does the
        // perspective. No corner may have w = 0.
        const float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
        const Vector3 v{m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
                        m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
                        m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
        return v / w;
    };
    // Starts at a real corner with next to no size, so the origin is not pulled into the box.
    Bounds result(map(corners[0]), {kEpsilon, kEpsilon, kEpsilon});
    for (const Vector3& corner : corners) result.Encapsulate(map(corner));
    return result;
}

// Gives the part of the view direction at right angles to the light, at unit length. With light
// (0, -1, 0) and view (0.6, -0.8, 0) it is (1, 0, 0). Parallel directions leave no such part, so
// callers need an angle between them.
Vector3 CharacterRenderCamera::OrthogonalUp(const Vector3& viewDirection, const Vector3& lightDirection) {
    return Vector3::Cross(Vector3::Cross(lightDirection, viewDirection).normalized(), lightDirection).normalized();
}

// Of these settings, the strength is read at every projection update, but the texture size only
// when the shadow camera is set up, so a later change of size has no effect on the existing
// texture.
void CharacterRenderCamera::RegisterType(platform::TypeRegistry& registry) {
    registry.add<CharacterRenderCamera>("CharacterRenderCamera")
        .base<platform::Behaviour>()
        .field("replacementShader", &CharacterRenderCamera::replacementShader)
        .field("shadowStrength", &CharacterRenderCamera::shadowStrength)
        .field("textureSize", &CharacterRenderCamera::textureSize);
}
