/*
 * Checks a textured line that joins two UI elements: how fast it scrolls, how its ends follow the
 * elements, and how a new width rebuilds it. A test starts with Line(), which creates the shared
 * parent space, the two ends and the component, then runs one frame. It then changes the component
 * or an end, advances frames by hand and reads the renderer's state.
 */
#include "game/screens/menu/animated_link_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

struct FakeTexture : platform::Texture {
    int width() const override { return 4; }
    int height() const override { return 4; }
};

class AnimatedLinkLineTest : public platform::testing::RuntimeTest {
protected:
    Ref<platform::RectTransform> Rect(const char* name, float x, float y) {
        const Ref<platform::RectTransform> rect = GameObject::Create(name)->AddComponent<platform::RectTransform>();
        rect->SetParent(space.get(), false);
        rect->setLocalPosition({x, y, 0.0f});
        return rect;
    }
    Ref<AnimatedLinkLine> Line(float speed) {
        space = GameObject::Create("Space")->AddComponent<platform::RectTransform>();
        const Ref<GameObject> object = GameObject::Create("Link");
        // Kept inactive while the fields are filled, so that Start finds both ends and the texture
        // in place.
        object->SetActive(false);
        object->AddComponent<platform::RectTransform>()->SetParent(space.get(), false);
        const Ref<AnimatedLinkLine> line = object->AddComponent<AnimatedLinkLine>();
        line->space = space;
        line->endA = Rect("A", -30.0f, 0.0f);
        line->endB = Rect("B", 0.0f, 40.0f);
        line->scrollSpeed = speed;
        line->texture = &first;
        object->SetActive(true);
        tick();  // Start, then the first update
        return line;
    }

    Ref<platform::RectTransform> space;
    FakeTexture first;
    FakeTexture second;
};

TEST_F(AnimatedLinkLineTest, TheTextureScrollsByExactlySpeedTimesFrameTime) {
    struct Case {
        float speed;
        float perFrame;
    };
    // Frames last 0.25 seconds here, so a speed of -5 moves the offset by -5 * 0.25 = -1.25.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{-5.0f, -1.25f}, Case{2.0f, 0.5f}}) {
        SCOPED_TRACE(c.speed);
        const Ref<AnimatedLinkLine> line = Line(c.speed);
        const float before = line->get_Line()->textureOffset();
        tick(1, 0.25f);
        EXPECT_FLOAT_EQ(line->get_Line()->textureOffset() - before, c.perFrame);
    }
}

TEST_F(AnimatedLinkLineTest, TheEndsFollowTheElementsUntilOneIsDestroyed) {
    const Ref<AnimatedLinkLine> line = Line(-5.0f);
    ASSERT_TRUE(line->get_Line());
    // The ends lie 30 apart in x and 40 in y: sqrt(900 + 1600) = 50.
    EXPECT_FLOAT_EQ(line->get_Length(), 50.0f);
    EXPECT_EQ(line->get_Line()->drawnPositions(),
              (std::vector<platform::Vector3>{{-30.0f, 0.0f, 0.0f}, {0.0f, 40.0f, 0.0f}}));
    EXPECT_FLOAT_EQ(line->get_Line()->width(), 10.0f);
    platform::Object::Destroy(line->endB->gameObject());
    tick();
    // Counted after the frame that handles the destruction; moving the remaining end must then
    // cause no further draw.
    const int draws = line->get_Line()->drawCount();
    line->endA->setLocalPosition({-60.0f, 0.0f, 0.0f});
    tick(3);
    EXPECT_EQ(line->get_Line()->drawCount(), draws);
    EXPECT_EQ(line->get_Line()->drawnPositions()[0], (platform::Vector3{-30.0f, 0.0f, 0.0f}));
}

TEST_F(AnimatedLinkLineTest, ANewWidthRebuildsTheLineWithTheFieldsTexture) {
    const Ref<AnimatedLinkLine> line = Line(-5.0f);
    line->SetTexture(&second);
    EXPECT_EQ(line->get_Line()->texture(), &second);
    line->SetWidth(3.0f);
    tick();
    ASSERT_TRUE(line->get_Line());
    // SetTexture reached the renderer but not the texture field, so the rebuilt line is back on
    // the first texture.
    EXPECT_EQ(line->get_Line()->texture(), &first);
    EXPECT_FLOAT_EQ(line->get_Line()->width(), 3.0f);
    // A single child shows that the old line did not stay beside the new one.
    EXPECT_EQ(line->transform().childCount(), 1);
    platform::Object::Destroy(line->gameObject());
    tick();
}

}  // namespace
