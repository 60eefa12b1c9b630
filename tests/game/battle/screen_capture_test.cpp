// Screen captures: the region read after the frame is rendered, the PNG it writes (read back through
// libpng), the numbered names, the pause between captures and a folder that cannot be written.
#include "game/battle/screen_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "game/battle/battle_render_names.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/png_reader.h"

namespace {

using platform::Ref;

// Pixel (x, row) of the frame, row 0 at the top.
platform::Color Pattern(int x, int row) {
    // Red and green repeat after 256 pixels and blue marks which 256-pixel tile the pixel is in,
    // so a shifted read shows up. Pixel (448, 28) has the bytes 192, 28 and 85: 448 % 256 is 192,
    // and tile (1 + 0) % 4 over 3 is a third of 255.
    return {static_cast<float>(x % 256) / 255.0f, static_cast<float>(row % 256) / 255.0f,
            static_cast<float>((x / 256 + row / 256) % 4) / 3.0f, 1.0f};
}

// Rounds instead of truncating, so a channel such as 192/255 that comes out a hair under 192 after
// the multiplication still gives 192.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255.0f)); }

class ScreenCaptureTest : public platform::testing::RuntimeTest {
protected:
    ScreenCaptureTest() {
        // The sizes and offsets expected in the tests below rest on this resolution. It is set
        // before the frame buffer is enabled and filled, so the pattern covers the whole 1920 by
        // 1080 frame.
        platform::Screen::SetResolution(1920, 1080);
        platform::Graphics::SetFrameBufferEnabled(true);
        platform::RenderTexture& frame = *platform::Graphics::FrameBufferTarget();
        for (int row = 0; row < frame.height(); ++row)
            for (int x = 0; x < frame.width(); ++x) frame.SetPixel(x, row, Pattern(x, row));
        ui = platform::GameObject::Create("Ui");
        capture = platform::GameObject::Create("Capture")->AddComponent<ScreenCapture>();
        capture->uiRoot = ui;
        capture->fileName = "shot";
        tick();
        tick(1, 0.5f);  // past the pause after start-up
    }
    // Resolution and frame buffer are static state that outlives the fixture, so both go back to
    // their defaults for the next test.
    ~ScreenCaptureTest() override {
        platform::Graphics::SetFrameBufferEnabled(false);
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }

    std::filesystem::path Folder() const { return dataDir.path() / ScreenCapture::kDefaultCaptureFolder; }

    Ref<platform::GameObject> ui;
    Ref<ScreenCapture> capture;
};

TEST_F(ScreenCaptureTest, ALargeCaptureReadsTheCentreSquareAndWritesItsPixels) {
    // The region depends on the two flags, so they are set before it is read. The square is
    // centred: (1920 - 1024) / 2 = 448 and (1080 - 1024) / 2 = 28.
    const platform::Rect region = [&] {
        capture->fixedSize = true;
        capture->large = true;
        return capture->CaptureRegion();
    }();
    EXPECT_EQ(region, platform::Rect(448, 28, 1024, 1024));

    // The test creates no album folder itself, so reading the file back also shows that the
    // capture made the subfolder.
    capture->CaptureFixed("card", "album/", true);
    EXPECT_FALSE(ui->activeSelf()) << "hidden for the captured frame";
    tick();
    EXPECT_TRUE(ui->activeSelf());
    std::string error;
    const auto image = platform::testing::ReadPng(Folder() / "album" / "card.png", &error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 1024);
    ASSERT_EQ(image->height, 1024);
    // Steps of 37 and 41 sample 28 rows by 25 columns, 700 pixels in all. Neither step divides
    // 256, so the samples land on different places within the pattern's tiles.
    for (int row = 0; row < 1024; row += 37) {
        for (int x = 0; x < 1024; x += 41) {
            // Image row 0 must match frame row 28, counted from the top, so an image written
            // upside down fails here.
            const platform::Color expected = Pattern(448 + x, 28 + row);
            const std::uint8_t* got = image->at(x, row);
            ASSERT_EQ(got[0], Byte(expected.r)) << x << ", " << row;
            ASSERT_EQ(got[1], Byte(expected.g)) << x << ", " << row;
            ASSERT_EQ(got[2], Byte(expected.b)) << x << ", " << row;
        }
    }
}

TEST_F(ScreenCaptureTest, FullScreenCapturesTakeTheFirstFreeNumber) {
    std::filesystem::create_directories(Folder());
    // Numbers 0 and 1 are taken by placeholder files, which leaves shot2 as the first free name.
    std::ofstream(Folder() / "shot0.png") << "x";
    std::ofstream(Folder() / "shot1.png") << "x";
    capture->Capture(0);
    tick();
    const auto image = platform::testing::ReadPng(Folder() / "shot2.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1920);
    EXPECT_EQ(image->height, 1080);
    EXPECT_EQ(image->at(5, 7)[3], 255) << "no alpha outside mode 1";
}

TEST_F(ScreenCaptureTest, ARequestWithinTheMinimumIntervalWritesNothing) {
    capture->Capture(0);
    tick();
    ASSERT_TRUE(std::filesystem::exists(Folder() / "shot0.png"));
    tick(1, 0.1f);
    capture->Capture(0);
    // Nothing pending right after the call means the early request was dropped, not put off; the
    // next tick confirms that no second file follows.
    EXPECT_EQ(capture->pending(), 0);
    tick();
    EXPECT_FALSE(std::filesystem::exists(Folder() / "shot1.png"));
}

TEST_F(ScreenCaptureTest, AnUnwritableFolderLogsTheErrorWritesNothingAndShowsTheHiddenObjects) {
    const Ref<platform::GameObject> hidden = platform::GameObject::Create(std::string(BattleRenderNames::kCaptureHiddenA));
    // A plain file with the folder's name makes creating the folder fail without relying on
    // permissions. The temporary stream closes at the end of the statement, so the file exists
    // before the capture runs.
    std::ofstream(dataDir.path() / "blocker") << "a file where the folder should be";
    capture->captureFolder = (dataDir.path() / "blocker").string();
    platform::testing::LogCapture log;
    capture->CaptureFixed("card", "", false);
    EXPECT_FALSE(hidden->activeSelf());
    tick();
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains("blocker"));
    // The failed write must still reach the step that shows the objects again, otherwise the
    // interface would stay hidden after one error.
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_TRUE(capture->lastPath().empty());
}

TEST_F(ScreenCaptureTest, ANameThatLeavesTheCaptureFolderIsRefused) {
    platform::testing::LogCapture log;
    // Two levels above the capture folder is the parent of dataDir, which is where the check below
    // looks for a stray file.
    capture->CaptureFixed("escape", "../../", false);
    tick();
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_FALSE(std::filesystem::exists(dataDir.path().parent_path() / "escape.png"));
    EXPECT_TRUE(ui->activeSelf());
}

}  // namespace
