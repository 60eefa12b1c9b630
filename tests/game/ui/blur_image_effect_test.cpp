/*
 * Runs the blur over small images and checks both the recorded blits and the resulting pixels. An
 * effect shrinks its source into a quarter-size buffer, blurs that buffer in passes and stretches
 * it onto the destination, and the recorder keeps the size, material and tap offsets of each step.
 * The material is shared between effect instances. Whether an effect stays enabled depends on the
 * machine's support flag and on its shader, which the last tests vary.
 */
#include "game/ui/blur_image_effect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/system_info.h"
#include "platform/render/graphics.h"
#include "platform/render/png_writer.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;
using platform::RenderTexture;

class BlurImageEffectTest : public platform::testing::RuntimeTest {
protected:
    BlurImageEffectTest() {
        // This flag belongs to the process-wide system info, so the destructor turns it off again.
        // It must be on before an effect is created and ticked.
        platform::SystemInfo::current().supportsImageEffects = true;
        // Tests count blits from the start of the record, so those of an earlier test have to go.
        platform::Graphics::ClearRecorded();
    }
    ~BlurImageEffectTest() override { platform::SystemInfo::current().supportsImageEffects = false; }

    Ref<BlurImageEffect> Effect() {
        const Ref<BlurImageEffect> effect = platform::GameObject::Create("Camera")->AddComponent<BlurImageEffect>();
        effect->BlurShader = platform::Shader::Find("Hidden/BlurEffectConeTap");
        return effect;
    }
    // A checkerboard of 8-pixel squares.
    static void Checker(RenderTexture& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Integer division numbers the squares: (7, 4) gives 0 + 0, black, and (8, 4)
                // gives 1 + 0, white.
                const float v = ((x / 8 + y / 8) % 2) ? 1.0f : 0.0f;
                image.SetPixel(x, y, {v, v, v, 1.0f});
            }
        }
    }
};

TEST_F(BlurImageEffectTest, DefaultPassesSpreadTheirTapsFurtherEachTime) {
    const Ref<BlurImageEffect> effect = Effect();
    RenderTexture source(64, 32);
    RenderTexture destination(64, 32);
    Checker(source);
    effect->OnRenderImage(source, destination);

    const auto& blits = platform::Graphics::Recorded();
    // One downsample, three blur passes and the final stretch.
    ASSERT_EQ(blits.size(), 5u);
    // The downsample taps at 1.0; the passes then begin at 0.5 and go 0.6 further each time: 0.5,
    // 1.1, 1.7.
    const float expected[] = {1.0f, 0.5f, 1.1f, 1.7f};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(blits[i].offsets.size(), 4u);
        const float o = expected[i];
        EXPECT_EQ(blits[i].destinationWidth, 16);
        EXPECT_EQ(blits[i].destinationHeight, 8);
        EXPECT_EQ(blits[i].material, effect->material().get());
        EXPECT_FLOAT_EQ(blits[i].offsets[0].x, -o);
        EXPECT_FLOAT_EQ(blits[i].offsets[0].y, -o);
        EXPECT_FLOAT_EQ(blits[i].offsets[1].y, o);
        EXPECT_FLOAT_EQ(blits[i].offsets[2].x, o);
        EXPECT_FLOAT_EQ(blits[i].offsets[3].y, -o);
    }
    // The last blit is a plain copy back to full size, without taps.
    EXPECT_TRUE(blits[4].offsets.empty());
    EXPECT_EQ(blits[4].destinationWidth, 64);
    // Each temporary buffer must be released by the time the call returns, or buffers would pile
    // up frame by frame.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);

    // The hard checker edges are softened: no pixel is pure black or white any more near an edge.
    const float edge = destination.GetPixel(7, 4).r;
    EXPECT_GT(edge, 0.05f);
    EXPECT_LT(edge, 0.95f);

    // Written for a developer to look at once (kept when BLUR_PNG_DIR names a directory).
    const char* keep = std::getenv("BLUR_PNG_DIR");
    const std::filesystem::path png = (keep ? std::filesystem::path(keep) : dataDir.path()) / "blurred_checker.png";
    std::string error;
    ASSERT_TRUE(platform::PngWriter::Write(destination, png, &error)) << error;
    std::ifstream in(png, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(std::string(bytes.data() + 1, 3), "PNG");
}

TEST_F(BlurImageEffectTest, NoIterationsStretchesTheDownsample) {
    const Ref<BlurImageEffect> effect = Effect();
    // Without blur passes just the downsample and the stretch remain, so two blits are expected.
    effect->Iterations = 0;
    RenderTexture source(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) source.SetPixel(x, y, {x < 8 ? 0.0f : 1.0f, 0, 0, 1});
    }
    RenderTexture destination(16, 16);
    effect->OnRenderImage(source, destination);
    ASSERT_EQ(platform::Graphics::Recorded().size(), 2u);
    // Both corners lie well away from the colour change at x = 8, so averaging cannot mix the two
    // halves there.
    EXPECT_FLOAT_EQ(destination.GetPixel(0, 0).r, 0.0f);
    EXPECT_FLOAT_EQ(destination.GetPixel(15, 15).r, 1.0f);
}

TEST_F(BlurImageEffectTest, ANarrowSourceGivesAnEmptyBufferWithoutFailing) {
    const Ref<BlurImageEffect> effect = Effect();
    // A quarter of 3 is 0 in whole numbers, so the buffer has no width; the call must still go
    // through.
    RenderTexture source(3, 3);
    RenderTexture destination(3, 3);
    effect->OnRenderImage(source, destination);
    EXPECT_EQ(platform::Graphics::Recorded().front().destinationWidth, 0);
    std::string error;
    EXPECT_FALSE(platform::PngWriter::Write(RenderTexture(0, 4), dataDir.path() / "empty.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(BlurImageEffectTest, OneInstanceDisabledTakesTheSharedMaterialFromAll) {
    const Ref<BlurImageEffect> first = Effect();
    const Ref<BlurImageEffect> second = Effect();
    const Ref<platform::Material> shared = first->material();
    EXPECT_EQ(second->material(), shared);
    first->setEnabled(false);
    // Disabling one effect destroys the material for both, and the Ref held here turns false with
    // it. The second effect recovers by making a new one from its own shader the next time it is
    // asked.
    EXPECT_FALSE(shared);
    const Ref<platform::Material> again = second->material();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->shader(), second->BlurShader);
}

struct SupportCase {
    bool imageEffects;
    bool shaderSet;
    bool shaderSupported;
    bool enabled;
};

// Takes the parameter through WithParamInterface, which lets it keep the blur fixture as its base.
class BlurSupport : public BlurImageEffectTest, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(BlurSupport, StaysOnOnlyWhereItCanRun) {
    const SupportCase& c = GetParam();
    platform::SystemInfo::current().supportsImageEffects = c.imageEffects;
    const Ref<BlurImageEffect> effect = Effect();
    if (!c.shaderSet) effect->BlurShader = nullptr;
    if (effect->BlurShader) effect->BlurShader->setSupported(c.shaderSupported);
    // The support check has run by the end of this frame, so the shader is changed before it and
    // the enabled state read after it.
    tick();
    EXPECT_EQ(effect->enabled(), c.enabled);
    // The flag sits on the shader, not on the effect, so it is put back in case a later look-up
    // returns the same shader.
    if (effect->BlurShader) effect->BlurShader->setSupported(true);
}

// The first row meets all three conditions; each other row takes away exactly one, and one is
// enough to switch the effect off.
INSTANTIATE_TEST_SUITE_P(Machines, BlurSupport,
                         ::testing::Values(SupportCase{true, true, true, true}, SupportCase{false, true, true, false},
                                           SupportCase{true, false, true, false},
                                           SupportCase{true, true, false, false}));

}  // namespace
