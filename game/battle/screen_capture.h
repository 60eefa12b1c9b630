#pragma once
// Saves what is on screen as a PNG file: the whole screen under a numbered name, or a card-sized or
// square region around the centre of a 1280 x 720 or 1920 x 1080 screen under a given folder and
// name. Chosen interface objects are hidden for the captured frame; the frame is read back after
// rendering has finished. A request is taken only more than 0.2 s after the previous capture ended.
// Names and folders are relative to the capture folder under the data directory; one that would
// leave it is refused.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/rect.h"

namespace platform {
class TypeRegistry;
}

class ScreenCapture : public platform::Behaviour {
public:
    static constexpr float kMinInterval = 0.2f;
    static constexpr int kLargeSize = 1024;
    static constexpr int kCardWidth = 246;
    static constexpr int kCardHeight = 286;
    static constexpr float kLargeCentreX = 960.0f, kLargeCentreY = 540.0f;
    static constexpr float kCardCentreX = 640.0f, kCardCentreY = 360.0f;
    // The capture folder's default, below the data directory.
    static constexpr const char* kDefaultCaptureFolder = "captures";

    std::string fileName;
    platform::Ref<platform::GameObject> uiRoot;
    std::function<void()> onCaptureStarted;
    float lastCaptureTime = 0.0f;
    bool busy = false;
    bool fixedSize = false;
    std::string folder;
    int mode = 0;
    bool large = false;
    platform::Ref<platform::GameObject> hiddenA;
    platform::Ref<platform::GameObject> hiddenB;
    // Below the data directory (or absolute): where the captures go.
    std::string captureFolder = kDefaultCaptureFolder;

    void CaptureFixed(const std::string& name, const std::string& captureSubfolder, bool largeRegion);
    void CaptureFixed();
    void Capture(int captureMode);
    void TryStart();
    // Drops a pending capture (the battle host calls it when a round's presentation ends); hidden
    // objects are shown again.
    void Reset();

    // The region a capture reads (pixels from the bottom-left) and its size, by the current settings.
    platform::Rect CaptureRegion() const;
    int pending() const { return pending_; }
    const std::filesystem::path& lastPath() const { return lastPath_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;

private:
    platform::Routine CaptureRoutine();
    void ShowHidden();
    std::filesystem::path Resolve(const std::string& relative, std::string* error) const;

    int pending_ = 0;
    std::filesystem::path lastPath_;
};
