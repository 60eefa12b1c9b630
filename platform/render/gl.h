#pragma once
// The immediate-mode drawing interface, recorded instead of drawn: a material pass, a matrix stack with
// push, multiply and pop, and quads given vertex by vertex, plus debug lines of the development tools.
// Counters always run; the full record is kept only while recording is on (tests). Main thread only.
// The record's storage is reused, so a steady frame allocates nothing.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace platform {

class Material;

// Column-major 4x4 matrix.
using GlMatrix = std::array<float, 16>;

class GL {
public:
    static constexpr int QUADS = 7;

    enum class Op { SetPass, PushMatrix, MultMatrix, Begin, Vertex, End, PopMatrix, DebugLine };
    struct Command {
        Op op;
        Vector3 a{};
        Vector3 b{};
        int value = 0;
    };

    // The projection as the graphics API wants it for rendering (into a texture or not): this
    // device's API takes the runtime's convention unchanged.
    static Matrix4x4 GetGPUProjectionMatrix(const Matrix4x4& projection, bool renderIntoTexture) {
        (void)renderIntoTexture;
        return projection;
    }
    // Activates the material's pass; false for a pass the material lacks.
    static bool SetPass(const Material& material, int pass);
    static void PushMatrix();
    static void MultMatrix(const GlMatrix& matrix);
    static void PopMatrix();
    static void Begin(int mode);
    static void Vertex(const Vector3& vertex);
    static void End();
    // A line visible for `seconds` in the development tools.
    static void DebugLine(const Vector3& from, const Vector3& to, const Color& color, float seconds);

    static void SetRecording(bool recording);
    // Clears the record and the counters (the storage stays).
    static void Reset();
    static const std::vector<Command>& Record();
    static std::size_t VertexCount();
    static std::size_t DebugLineCount();
    static const GlMatrix& CurrentMatrix();
    static std::size_t MatrixDepth();
};

}  // namespace platform
