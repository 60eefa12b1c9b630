/*
 * Stretches or averages images pixel by pixel on the CPU, adding each blit's sizes to a shared
 * list before any pixel is written. DrawMeshNow picks a target and passes the material's main
 * texture to Blit, so a draw that goes through also appears in that list. DrawMesh touches no
 * pixels: it overwrites one pending record and raises a count. The frame buffer and its draw count
 * are kept apart from both, and ClearRecorded leaves them alone.
 */
#include "platform/render/graphics.h"

#include <memory>

#include "platform/core/screen.h"

namespace platform {
namespace {

std::vector<Graphics::BlitRecord>& records() {
    static std::vector<Graphics::BlitRecord> all;
    return all;
}

Graphics::BlitRecord recordOf(const RenderTexture& source, const RenderTexture& destination,
                              const Material* material) {
    return {source.width(), source.height(), destination.width(), destination.height(), material, {}};
}

// The middle of pixel i as a 0 to 1 coordinate: with size 4, pixel 0 gives 0.125 and pixel 3 gives
// 0.875.
float centre(int i, int size) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(size); }

struct FrameBuffer {
    bool enabled = false;
    std::unique_ptr<RenderTexture> image;
    int draws = 0;
};

FrameBuffer& frame() {
    // Allocated and never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* instance = new FrameBuffer;
    return *instance;
}

}  // namespace

void Graphics::SetFrameBufferEnabled(bool enabled) {
    frame().enabled = enabled;
    // Frees the image, so a pointer obtained earlier from FrameBufferTarget must not be used
    // afterwards.
    if (!enabled) frame().image.reset();
}

bool Graphics::FrameBufferEnabled() { return frame().enabled; }

RenderTexture* Graphics::FrameBufferTarget() {
    FrameBuffer& f = frame();
    if (!f.enabled) return nullptr;
    // Made on first use and again when the screen size changes; the replacement drops the old
    // pixels and ends the life of pointers to the old image, so callers should fetch the target
    // anew.
    if (!f.image || f.image->width() != Screen::width() || f.image->height() != Screen::height())
        f.image = std::make_unique<RenderTexture>(Screen::width(), Screen::height(), 24, RenderTextureFormat::ARGB32);
    return f.image.get();
}

void Graphics::DrawMeshNow(const Mesh&, const Vector3&, const Quaternion&, const Material& material) {
    // Counted before the checks, so a draw that ends up writing nothing still counts.
    ++frame().draws;
    RenderTexture* const target = RenderTexture::active() ? RenderTexture::active() : FrameBufferTarget();
    // The cast gives null both for a missing main texture and for one that is not a render
    // texture.
    const auto* source = dynamic_cast<const RenderTexture*>(material.mainTexture());
    // A source that is also the target is refused, since Blit would sample pixels it had already
    // overwritten.
    if (!target || !source || source == target) return;
    Blit(*source, *target);
}

int Graphics::DrawMeshCount() { return frame().draws; }

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination) {
    records().push_back(recordOf(source, destination, nullptr));
    for (int y = 0; y < destination.height(); ++y) {
        for (int x = 0; x < destination.width(); ++x) {
            destination.SetPixel(x, y, source.Sample(centre(x, destination.width()), centre(y, destination.height())));
        }
    }
}

void Graphics::BlitMultiTap(const RenderTexture& source, RenderTexture& destination, const Material* material,
                            const std::array<Vector2, 4>& offsets) {
    BlitRecord record = recordOf(source, destination, material);
    record.offsets.assign(offsets.begin(), offsets.end());
    records().push_back(std::move(record));
    // Avoids dividing by zero below; the blit is already recorded by now.
    if (source.width() == 0 || source.height() == 0) return;
    const float texelU = 1.0f / static_cast<float>(source.width());
    const float texelV = 1.0f / static_cast<float>(source.height());
    for (int y = 0; y < destination.height(); ++y) {
        for (int x = 0; x < destination.width(); ++x) {
            const float u = centre(x, destination.width());
            const float v = centre(y, destination.height());
            Color sum(0, 0, 0, 0);
            for (const Vector2& offset : offsets) {
                // Dividing by the source size turns texels into coordinates: an offset of 2 on a
                // source 8 wide moves u by 0.25.
                const Color tap = source.Sample(u + offset.x * texelU, v + offset.y * texelV);
                sum = {sum.r + tap.r, sum.g + tap.g, sum.b + tap.b, sum.a + tap.a};
            }
            destination.SetPixel(x, y, {sum.r / 4.0f, sum.g / 4.0f, sum.b / 4.0f, sum.a / 4.0f});
        }
    }
}

const std::vector<Graphics::BlitRecord>& Graphics::Recorded() { return records(); }

namespace {

struct QueuedMeshes {
    Graphics::DrawMeshRecord last;
    int count = 0;
};

QueuedMeshes& queued() {
    static QueuedMeshes meshes;
    return meshes;
}

}  // namespace

void Graphics::DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material* material, int layer, int submesh,
                        bool castShadows, bool receiveShadows, bool useLightProbes) {
    QueuedMeshes& q = queued();
    // Only the addresses of the mesh and material are kept, so both must outlive any use of them
    // through LastDrawMesh.
    q.last = {&mesh, matrix, material, layer, submesh, false, castShadows, receiveShadows, useLightProbes};
    ++q.count;
}

int Graphics::DrawMeshQueuedCount() { return queued().count; }

const Graphics::DrawMeshRecord& Graphics::LastDrawMesh() { return queued().last; }

void Graphics::ClearRecorded() {
    records().clear();
    queued() = {};
}

}  // namespace platform
