/*
 * Checks four animators: a flipbook that moves on to a second sheet, a random sway, and two
 * scrollers, one for renderer or image materials and one for UI graphics. Each test builds its own
 * object, as the fixture only supplies materials, then steps frames and reads offsets or
 * rotations. Much of it concerns which material is written to: the renderer's instance, a private
 * copy or the base asset. Offsets are compared with speed times elapsed time, where a default tick
 * lasts 0.25 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/debug/effects/effect_names.h"
#include "game/debug/effects/graphic_texture_scroller.h"
#include "game/debug/effects/material_offset_scroller.h"
#include "game/debug/effects/sway_rotator.h"
#include "game/debug/effects/two_sheet_flipbook.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/image.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Material;
using platform::Ref;
using platform::Vector2;

class TextureAnimatorsTest : public platform::testing::RuntimeTest {
protected:
    static Ref<Material> NewMaterial() { return Material::Create(platform::Shader::Find("Standard")); }
};

TEST_F(TextureAnimatorsTest, TheFlipbookStartsAtFrameFourAndSwitchesSheetsAfterSixteenTicks) {
    const Ref<GameObject> object = GameObject::Create("Fire");
    object->SetActive(false);
    const Ref<platform::MeshRenderer> renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->setSharedMaterial(NewMaterial());
    const Ref<TwoSheetFlipbook> flipbook = object->AddComponent<TwoSheetFlipbook>();
    flipbook->secondMaterial = NewMaterial();
    object->SetActive(true);  // wakes with the defaults: 4 x 4 at 20 per second
    // Taken before the sheets are switched; afterwards the renderer returns the second material.
    const Ref<Material> first = renderer->material();
    EXPECT_EQ(first->GetTextureScale(effect_names::kFirstTexture), (Vector2{0.25f, 0.25f}));
    // Activation itself plays the first frame, before any tick. It is frame 4, in column 0 of row
    // 1, hence the offset (0, 0.75) below.
    EXPECT_EQ(flipbook->playedCount(), 1);
    EXPECT_EQ(first->GetTextureOffset(effect_names::kFirstTexture), (Vector2{0.0f, 0.75f}));
    for (int tick = 2; tick <= 15; ++tick) {
        // The loop variable hides the fixture's tick(), so the call needs this->.
        this->tick(1, 0.05f);
        EXPECT_EQ(flipbook->playedCount(), tick) << tick;
    }
    EXPECT_FALSE(flipbook->onSecondSheet());
    // The sixteenth frame is the one that brings in the second sheet.
    tick(1, 0.05f);
    EXPECT_TRUE(flipbook->onSecondSheet());
    EXPECT_EQ(renderer->sharedMaterial(), flipbook->secondMaterial);
    // The second sheet plays its own sixteen frames once, then the flipbook stops.
    tick(30, 0.05f);
    // The count starts over with the second sheet. Thirty ticks are more than its sixteen frames
    // need, so the count shows that it stopped and did not loop.
    EXPECT_EQ(flipbook->playedCount(), 16);
    const Vector2 last = renderer->material()->GetTextureOffset(effect_names::kFirstTexture);
    tick(5, 0.05f);
    EXPECT_EQ(renderer->material()->GetTextureOffset(effect_names::kFirstTexture), last);
}

TEST_F(TextureAnimatorsTest, TheSwayTurnsAtMostItsAmplitudesPerSecondInThirtiethSteps) {
    platform::Random::InitState(11);
    const Ref<GameObject> object = GameObject::Create("Leaf");
    object->AddComponent<SwayRotator>();
    // The largest turn per axis in one step, in degrees: about 3.33, 6.67 and 10. Their combined
    // limit, the root of the summed squares, is about 12.47.
    const float limits[3] = {100.0f / 30.0f, 200.0f / 30.0f, 300.0f / 30.0f};
    platform::Quaternion before = object->transform().localRotation();
    for (int step = 0; step < 40; ++step) {
        tick(1, 1.0f / 30.0f);
        // The angle between two unit quaternions is twice the arc cosine of their dot product. The
        // absolute value is needed because q and -q are the same rotation, and the cap at 1
        // because rounding could push the product above it, where acos returns NaN.
        const platform::Quaternion after = object->transform().localRotation();
        const float angle = 2.0f * std::acos(std::min(1.0f, std::abs(platform::Quaternion::Dot(before, after)))) *
                            57.2957795f;
        // One step turns about the three axes by at most their amplitudes over 30.
        EXPECT_LE(angle, std::sqrt(limits[0] * limits[0] + limits[1] * limits[1] + limits[2] * limits[2]) + 1e-3f);
        before = after;
    }
    // The upper limit alone would also hold for a leaf that never moves, so some turning is
    // required as well.
    EXPECT_NE(object->transform().localRotation(), platform::Quaternion::identity());
}

TEST_F(TextureAnimatorsTest, TheOffsetScrollerPrefersTheRenderersMaterial) {
    const Ref<GameObject> object = GameObject::Create("Banner");
    // The object has both an image and a renderer, each with its own material, so the test can
    // tell which one the scroller picks.
    const Ref<platform::Image> image = object->AddComponent<platform::Image>();
    image->setMaterial(NewMaterial());
    const Ref<platform::MeshRenderer> renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->setSharedMaterial(NewMaterial());
    const Ref<MaterialOffsetScroller> scroller = object->AddComponent<MaterialOffsetScroller>();
    scroller->scrollSpeed = {0.5f, -1.0f};
    tick(2);
    EXPECT_EQ(scroller->material(), renderer->material());
    // After two ticks the time is 0.5 s, so the speed (0.5, -1) gives (0.25, -0.5). The image's
    // material stays at zero.
    EXPECT_EQ(renderer->material()->GetTextureOffset("_MainTex"), (Vector2{0.25f, -0.5f}));
    EXPECT_EQ(image->material()->GetTextureOffset("_MainTex"), (Vector2{0.0f, 0.0f}));
}

TEST_F(TextureAnimatorsTest, TheGraphicScrollerWorksOnAFreshCopyAtEachEnable) {
    const Ref<GameObject> object = GameObject::Create("Stripe");
    object->SetActive(false);
    const Ref<platform::Image> image = object->AddComponent<platform::Image>();
    const Ref<Material> base = NewMaterial();
    base->setName("Stripes");
    const platform::Texture2D texture(4, 4);
    base->SetTexture(effect_names::kFirstTexture, &texture);
    image->setMaterial(base);
    const Ref<GraphicTextureScroller> scroller = object->AddComponent<GraphicTextureScroller>();
    // Set while the object is inactive, because the copy is made on enabling, before any tick.
    scroller->usePrivateCopy = true;
    scroller->scrollSpeed = {2.0f, 0.0f};
    object->SetActive(true);
    const Ref<Material> first = scroller->copy();
    ASSERT_TRUE(first);
    EXPECT_NE(first, base);
    EXPECT_EQ(image->material(), first);
    EXPECT_EQ(first->name(), std::string("Stripes") + effect_names::kGraphicCopySuffix);
    EXPECT_EQ(first->hideFlags(), 52u);
    tick(2);  // the last frame reads the time 0.5
    // Speed 2 over 0.5 s gives 1.0, which is not wrapped back to 0.
    EXPECT_EQ(first->GetTextureOffset(effect_names::kFirstTexture), (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(base->GetTextureOffset(effect_names::kFirstTexture), (Vector2{0.0f, 0.0f}));
    // Disabled: the graphic has its base material back and the copy goes at the end of the frame.
    scroller->setEnabled(false);
    EXPECT_EQ(image->material(), base);
    // Destruction is deferred, so a frame has to pass before the Ref to the old copy turns false.
    tick();
    EXPECT_FALSE(first);
    scroller->setEnabled(true);
    EXPECT_TRUE(scroller->copy());
    EXPECT_NE(scroller->copy(), first);
    EXPECT_EQ(image->material(), scroller->copy());
}

TEST_F(TextureAnimatorsTest, TheGraphicScrollerWithoutACopyScrollsTheBaseMaterialOnlyWithATexture) {
    const Ref<GameObject> object = GameObject::Create("Stripe");
    const Ref<platform::Image> image = object->AddComponent<platform::Image>();
    const Ref<Material> base = NewMaterial();
    image->setMaterial(base);
    const Ref<GraphicTextureScroller> scroller = object->AddComponent<GraphicTextureScroller>();
    scroller->scrollSpeed = {0.0f, 1.0f};
    tick(2);
    // Time has run for two frames, yet nothing is written while the material lacks a texture.
    EXPECT_EQ(base->GetTextureOffset(effect_names::kFirstTexture), (Vector2{0.0f, 0.0f}));  // no texture yet
    const platform::Texture2D texture(2, 2);
    base->SetTexture(effect_names::kFirstTexture, &texture);
    tick();
    EXPECT_FALSE(scroller->copy());
    EXPECT_EQ(image->material(), base);
    // The offset follows the total time and not the time since the texture appeared: the third
    // tick ends at 0.75 s, and the first write is already 0.75. Without a private copy it goes
    // straight into the base material.
    EXPECT_EQ(base->GetTextureOffset(effect_names::kFirstTexture), (Vector2{0.0f, 0.75f}));
}

}  // namespace
