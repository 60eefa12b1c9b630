/*
 * Turns a request into a PNG through one coroutine. The public capture calls store their settings
 * in members and go through TryStart, which drops requests that come too soon and otherwise starts
 * CaptureRoutine. The routine hides the interface, waits for the end of the frame, reads and
 * encodes the pixels, resolves a path, writes the file and shows the interface again. Name,
 * folder, region and mode are read after the wait, so a change made in between affects the capture
 * already under way.
 */
#include "game/battle/screen_capture.h"

#include <string_view>

#include "game/battle/battle_render_names.h"
#include "platform/core/application.h"
#include "platform/core/atomic_file.h"
#include "platform/core/debug.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"
#include "platform/render/shader.h"
#include "platform/render/texture_2d.h"

namespace {

float now() { return static_cast<float>(platform::Time::time()); }

}  // namespace

void ScreenCapture::Start() {
    // Counting from the start refuses requests in the first 0.2 s as well.
    lastCaptureTime = now();
    busy = false;
}

void ScreenCapture::CaptureFixed(const std::string& name, const std::string& captureSubfolder, bool largeRegion) {
    large = largeRegion;
    platform::Shader::EnableKeyword(BattleRenderNames::kCaptureKeyword);
    fileName = name;
    folder = captureSubfolder;
    fixedSize = true;
    mode = 1;
    TryStart();
}

// Repeats a fixed capture with the name, folder and region size already stored in the members.
void ScreenCapture::CaptureFixed() {
    fixedSize = true;
    mode = 1;
    TryStart();
}

void ScreenCapture::Capture(int captureMode) {
    mode = captureMode;
    TryStart();
}

void ScreenCapture::TryStart() {
    // The comparison is strict, so the interval must be exceeded, not just reached. A refused
    // request is dropped, not queued.
    if (!(now() - lastCaptureTime > kMinInterval) || busy) return;
    ++pending_;
    StartCoroutine(std::string(BattleRenderNames::kCaptureCoroutine), CaptureRoutine());
    if (onCaptureStarted) onCaptureStarted();
}

void ScreenCapture::Reset() {
    if (pending_ == 0) return;
    // The stopped routine never reaches its own ShowHidden, so the objects it hid must be shown
    // here.
    StopCoroutine(BattleRenderNames::kCaptureCoroutine);
    pending_ = 0;
    ShowHidden();
}

platform::Rect ScreenCapture::CaptureRegion() const {
    if (!fixedSize)
        return {0.0f, 0.0f, static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
    const int width = large ? kLargeSize : kCardWidth;
    const int height = large ? kLargeSize : kCardHeight;
    const int cx = static_cast<int>(large ? kLargeCentreX : kCardCentreX);
    const int cy = static_cast<int>(large ? kLargeCentreY : kCardCentreY);
    // Half the size is taken off the centre to get the bottom-left corner: the card region starts
    // at 640 - 123 = 517 and 360 - 143 = 217, the large one at 960 - 512 = 448 and 540 - 512 = 28.
    return {static_cast<float>(cx - width / 2), static_cast<float>(cy - height / 2), static_cast<float>(width),
            static_cast<float>(height)};
}

std::filesystem::path ScreenCapture::Resolve(const std::string& relative, std::string* error) const {
    const std::filesystem::path tail(relative);
    // Appending an absolute path with the / operator would discard the base folder, so such names
    // are refused before the join.
    if (tail.empty() || tail.is_absolute() || tail.has_root_name()) {
        *error = "the name is empty or absolute";
        return {};
    }
    // Whole path components are compared, so a/../b is refused although it ends inside the folder,
    // while a..b passes as a plain name.
    for (const auto& part : tail)
        if (part == "..") {
            *error = "the name leaves the capture folder";
            return {};
        }
    std::filesystem::path base(captureFolder);
    if (base.is_relative()) base = std::filesystem::path(platform::Application::dataPath()) / base;
    return base / tail;
}

void ScreenCapture::ShowHidden() {
    if (uiRoot) uiRoot->SetActive(true);
    if (hiddenA) hiddenA->SetActive(true);
    if (hiddenB) hiddenB->SetActive(true);
}

platform::Routine ScreenCapture::CaptureRoutine() {
    if (uiRoot) uiRoot->SetActive(false);
    if (fixedSize) {
        hiddenA = platform::GameObject::Find(BattleRenderNames::kCaptureHiddenA);
        hiddenB = platform::GameObject::Find(BattleRenderNames::kCaptureHiddenB);
        if (hiddenA) hiddenA->SetActive(false);
        if (hiddenB) hiddenB->SetActive(false);
    }
    co_await platform::WaitForEndOfFrame();

    platform::Shader::EnableKeyword(BattleRenderNames::kCaptureKeyword);
    const platform::TextureFormat format = mode == 1 ? platform::TextureFormat::ARGB32 : platform::TextureFormat::RGB24;
    const platform::Rect region = CaptureRegion();
    const int width = static_cast<int>(region.width);
    const int height = static_cast<int>(region.height);
    platform::Debug::Log("ScreenCapture: " + std::to_string(width) + " x " + std::to_string(height) + " mode " +
                         std::to_string(mode));

    std::string error;
    std::string bytes;
    {
        platform::Texture2D picture(width, height, format, false);
        if (!picture.ReadPixels(region, 0, 0))
            error = "nothing to read the frame from";
        else
            bytes = picture.EncodeToPNG();
        if (error.empty() && bytes.empty()) error = "the picture could not be encoded";
    }
    std::filesystem::path path;
    if (error.empty()) {
        std::string relative;
        if (fixedSize) {
            // Folder and name are joined as plain text, so the folder must bring its own trailing
            // separator to act as a directory.
            relative = folder + fileName + std::string(BattleRenderNames::kCaptureSuffix);
            path = Resolve(relative, &error);
        } else {
            // Takes the first unused number: with 0 and 1 on disk the capture gets 2. An error
            // from Resolve ends the loop.
            for (int n = 0; error.empty(); ++n) {
                relative = fileName + std::to_string(n) + std::string(BattleRenderNames::kCaptureSuffix);
                path = Resolve(relative, &error);
                std::error_code ignored;
                if (error.empty() && !std::filesystem::exists(path, ignored)) break;
            }
        }
        if (!error.empty()) error = relative + ": " + error;
    }
    if (error.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        if (platform::WriteFileAtomically(path, bytes, &error))
            lastPath_ = path;
        else
            error = path.string() + ": " + error;
    }
    // A failure is only logged; control goes on to the cleanup, so the hidden objects return
    // either way.
    if (!error.empty()) platform::Debug::LogError("ScreenCapture: the capture was not written: " + error);

    busy = true;
    ShowHidden();
    // Stamped at the end, so the time spent encoding and writing does not count towards the
    // minimum interval.
    lastCaptureTime = now();
    busy = false;
    if (pending_ > 0) --pending_;
}

void ScreenCapture::RegisterType(platform::TypeRegistry& registry) {
    registry.add<ScreenCapture>("ScreenCapture")
        .base<platform::Behaviour>()
        .field("fileName", &ScreenCapture::fileName)
        .field("uiRoot", &ScreenCapture::uiRoot)
        .field("folder", &ScreenCapture::folder)
        .field("mode", &ScreenCapture::mode)
        .field("large", &ScreenCapture::large)
        .field("captureFolder", &ScreenCapture::captureFolder);
}
