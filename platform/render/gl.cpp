/*
 * The drawing calls share one process-wide GlState: a matrix stack whose last entry is the current
 * matrix, two counters, and a command list that Note extends while recording is on. The stack
 * changes either way, so switching recording on midway still finds the right current matrix. Reset
 * leaves the recording flag as it was.
 */
#include "platform/render/gl.h"

#include "platform/render/material.h"

namespace platform {
namespace {

constexpr GlMatrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct GlState {
    bool recording = false;
    std::vector<GL::Command> record;
    std::size_t vertices = 0;
    std::size_t debugLines = 0;
    std::vector<GlMatrix> stack{kIdentity};
};

GlState& State() {
    static GlState state;
    return state;
}

void Note(GL::Command command) {
    if (State().recording) State().record.push_back(command);
}

}  // namespace

bool GL::SetPass(const Material& material, int pass) {
    (void)material;
    if (pass != 0) return false;
    Note({Op::SetPass, {}, {}, pass});
    return true;
}

void GL::PushMatrix() {
    auto& stack = State().stack;
    stack.push_back(stack.back());
    Note({Op::PushMatrix});
}

void GL::MultMatrix(const GlMatrix& matrix) {
    GlMatrix& top = State().stack.back();
    // Built apart from top, because every sum still reads the old top.
    GlMatrix product{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Element (row, column) sits at column * 4 + row, so this is top * matrix and the
            // newest matrix reaches a vertex first: a translation by 5 in x, then a scale by 2,
            // takes x = 1 to 7, not 12.
            for (int k = 0; k < 4; ++k) sum += top[k * 4 + row] * matrix[column * 4 + k];
            product[column * 4 + row] = sum;
        }
    }
    top = product;
    Note({Op::MultMatrix});
}

void GL::PopMatrix() {
    auto& stack = State().stack;
    // The bottom matrix is never popped, so back() always has an element to return.
    if (stack.size() > 1) stack.pop_back();
    Note({Op::PopMatrix});
}

void GL::Begin(int mode) {
    Note({Op::Begin, {}, {}, mode});
}

void GL::Vertex(const Vector3& vertex) {
    ++State().vertices;
    Note({Op::Vertex, vertex});
}

void GL::End() {
    Note({Op::End});
}

void GL::DebugLine(const Vector3& from, const Vector3& to, const Color& color, float seconds) {
    (void)color;
    (void)seconds;
    ++State().debugLines;
    Note({Op::DebugLine, from, to});
}

void GL::SetRecording(bool recording) {
    State().recording = recording;
}

void GL::Reset() {
    GlState& state = State();
    state.record.clear();
    state.vertices = 0;
    state.debugLines = 0;
    state.stack.resize(1);
    state.stack[0] = kIdentity;
}

const std::vector<GL::Command>& GL::Record() {
    return State().record;
}
std::size_t GL::VertexCount() {
    return State().vertices;
}
std::size_t GL::DebugLineCount() {
    return State().debugLines;
}
const GlMatrix& GL::CurrentMatrix() {
    return State().stack.back();
}
std::size_t GL::MatrixDepth() {
    return State().stack.size();
}

}  // namespace platform
