// The line strip's quads and its drawing through the recorded immediate-mode GL.
#include "game/backend/misc/line_strip_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GL;
using platform::Vector3;

// Gives each test one line object and a recording GL. The recorder is static, so it is reset
// before recording starts and again after it stops; otherwise commands of one test would be
// counted in another.
class LineStripRendererTest : public platform::testing::RuntimeTest {
protected:
    LineStripRendererTest() {
        object = platform::GameObject::Create("Line");
        line = object->AddComponent<LineStripRenderer>().get();
        GL::Reset();
        GL::SetRecording(true);
    }
    ~LineStripRendererTest() override {
        GL::SetRecording(false);
        GL::Reset();
    }
    // The points lie on a parabola, (0, 0), (1, 1), (2, 4), (3, 9), so no three of them are in
    // line and each inner point is a real bend.
    void AddPoints(int count) {
        for (int i = 0; i < count; ++i)
            line->AddPoint(static_cast<float>(i), static_cast<float>(i * i), 2.0f);
    }
    // The default mask ~0 has each bit set, so such a camera sees any layer.
    platform::Camera& AddCamera(int mask = ~0) {
        auto camera = platform::GameObject::Create("Camera")->AddComponent<platform::Camera>();
        camera->setCullingMask(mask);
        return *camera;
    }

    platform::Ref<platform::GameObject> object;
    LineStripRenderer* line = nullptr;
};

struct CountCase {
    int points;
    int removed;
    std::size_t vertices;
};

class LineStripCountTest : public LineStripRendererTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LineStripCountTest, VerticesFollowThePoints) {
    const CountCase c = GetParam();
    AddPoints(c.points);
    // The case with no points and one removal calls this on an empty strip, which must stay empty.
    // The max below keeps 0 - 1 from turning into a huge unsigned size.
    for (int i = 0; i < c.removed; ++i) line->RemoveLastPoint();
    EXPECT_EQ(line->get_Vertices().size(), c.vertices);
    EXPECT_EQ(line->get_Points().size(), static_cast<std::size_t>(std::max(c.points - c.removed, 0)));
}

// One point gives nothing, the second gives 8 vertices and each further one 24 more: 8 + 24 * 2 =
// 56 for four points. Removing a point must take back exactly its share, so three points less one
// is 8 again.
INSTANTIATE_TEST_SUITE_P(Counts, LineStripCountTest,
                         ::testing::Values(CountCase{1, 0, 0}, CountCase{2, 0, 8}, CountCase{3, 0, 32},
                                           CountCase{4, 0, 56}, CountCase{3, 1, 8}, CountCase{2, 1, 0},
                                           CountCase{4, 1, 32}, CountCase{1, 1, 0}, CountCase{0, 1, 0}));

struct SegmentCase {
    const char* name;
    Vector3 from;
    Vector3 to;
    Vector3 offset;  // of the "plus" corners from the centre line
};

class LineStripSegmentTest : public LineStripRendererTest,
                             public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(LineStripSegmentTest, CornersLieWidthAwayAcrossTheSegment) {
    const SegmentCase c = GetParam();
    // Width is the distance from the centre line to one edge, so the strip is twice as wide: the
    // vertical segment at x = 1 gets corners at 1.25 and 0.75.
    line->Width = 0.25f;
    line->AddPoint(c.from.x, c.from.y, 0.0f);
    line->AddPoint(c.to.x, c.to.y, 3.0f);
    const auto& v = line->get_Vertices();
    ASSERT_EQ(v.size(), 8u);
    // The points have depths 0 and 3, yet all eight corners are expected at 3, the depth of the
    // later point.
    const Vector3 z{0.0f, 0.0f, 3.0f};
    const Vector3 to{c.to.x, c.to.y, 0.0f};
    const Vector3 from{c.from.x, c.from.y, 0.0f};
    // Two quads over the same four corners, the second in exactly the reverse order, so one of
    // them faces the viewer from either side.
    const std::vector<Vector3> expected = {to + c.offset + z,   to - c.offset + z,   from - c.offset + z,
                                           from + c.offset + z, from + c.offset + z, from - c.offset + z,
                                           to - c.offset + z,   to + c.offset + z};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(v[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(v[i].y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(v[i].z, expected[i].z) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Segments, LineStripSegmentTest,
                         ::testing::Values(SegmentCase{"Vertical", {1, 0, 0}, {1, 2, 0}, {0.25f, 0, 0}},
                                           SegmentCase{"Horizontal", {0, 1, 0}, {2, 1, 0}, {0, 0.25f, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LineStripRendererTest, EachCameraThatSeesTheLayerDrawsTheQuads) {
    line->LineMaterial = platform::Material::Create(platform::Ref<platform::Shader>());
    object->transform().setLocalPosition({5.0f, 0.0f, 0.0f});
    AddPoints(2);
    AddCamera(1 << 0);
    AddCamera(1 << 3);  // does not see layer 0
    tick();
    const auto& record = GL::Record();
    // Eight vertices, seven debug lines and six other commands make 21 for a single camera. Had
    // the second camera drawn as well, the record would be longer.
    ASSERT_EQ(record.size(), 6u + 8u + 7u);
    EXPECT_EQ(record[0].op, GL::Op::SetPass);
    EXPECT_EQ(record[1].op, GL::Op::PushMatrix);
    EXPECT_EQ(record[2].op, GL::Op::MultMatrix);
    EXPECT_EQ(record[3].op, GL::Op::Begin);
    EXPECT_EQ(record[3].value, GL::QUADS);
    EXPECT_EQ(record.back().op, GL::Op::PopMatrix);
    EXPECT_EQ(GL::VertexCount(), 8u);
    EXPECT_EQ(GL::DebugLineCount(), 7u);
    EXPECT_EQ(GL::MatrixDepth(), 1u) << "the matrix is popped";

    object->setLayer(3);
    // Clears the first frame's commands but leaves recording on; without it the count would run on
    // from 8 to 16.
    GL::Reset();
    tick();
    EXPECT_EQ(GL::VertexCount(), 8u) << "now only the second camera sees it";
}

// Three points and a camera that sees everything would otherwise give output, so the missing
// material is what keeps the record empty.
TEST_F(LineStripRendererTest, WithoutAMaterialNothingIsDrawn) {
    AddPoints(3);
    AddCamera();
    tick();
    EXPECT_TRUE(GL::Record().empty());
}

}  // namespace
