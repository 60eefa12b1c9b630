/*
 * Checks that a button takes a touch only where its sprite is opaque and otherwise lets it fall
 * through. The fixture stacks the hit button over a plain one, and both append to one string, so
 * its content shows who was clicked and in what order. Screen points are first mapped to texture
 * pixels, then tested through real taps.
 */
#include "game/ui/alpha_hit_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/ui/touch_screen_fixture.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Ref;

// A 64 x 64 hit button over a plain button of the same size, centred on a 1280 x 720 screen; the
// sprite is opaque on its left half only.
class AlphaHitButtonTest : public TouchScreenTest {
protected:
    AlphaHitButtonTest() {
        // Made before "Hit", so this button lies underneath.
        MakeButtonRect("Below")->gameObject().AddComponent<platform::Button>()->AddListener(
            [this] { clicks += "below;"; });
        hit = MakeButtonRect("Hit")->gameObject().AddComponent<AlphaHitButton>();
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 32; ++x) texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, 1.0f});
        }
        // The button gets a raw pointer; the fixture keeps ownership of the texture.
        hit->Texture = texture.get();
        hit->set_Callback([this](platform::PointerEventData&) { clicks += "hit;"; });
    }
    Ref<RectTransform> MakeButtonRect(const std::string& name) {
        const Ref<RectTransform> rect = MakeRect(name, *root, {64.0f, 64.0f});
        rect->gameObject().AddComponent<platform::Graphic>();
        return rect;
    }

    std::unique_ptr<platform::Texture2D> texture = std::make_unique<platform::Texture2D>(64, 64, "sprite");
    Ref<AlphaHitButton> hit;
    std::string clicks;
};

TEST_F(AlphaHitButtonTest, TheCornersReadTheTexturesFirstAndLastPixels) {
    // The rectangle spans 608 to 672 by 328 to 392. The far edge would give 672 - 608 = 64, so it
    // is held to pixel 63.
    EXPECT_EQ(hit->PixelAt({672.0f, 392.0f}, nullptr), std::make_pair(63, 63));  // top right
    EXPECT_EQ(hit->PixelAt({608.0f, 328.0f}, nullptr), std::make_pair(0, 0));    // bottom left
    EXPECT_EQ(hit->PixelAt({700.0f, 360.0f}, nullptr), std::nullopt);            // outside
}

TEST_F(AlphaHitButtonTest, ATransparentPixelPassesTheTouchToTheButtonBelow) {
    tap(620.0f, 360.0f);  // opaque half
    EXPECT_EQ(clicks, "hit;");
    // 660 - 608 = 52 falls in the clear half, which starts at 32.
    tap(660.0f, 360.0f);  // transparent half
    EXPECT_EQ(clicks, "hit;below;");
}

}  // namespace
