/*
 * Polls the platform's touches into records that are reused by finger id, collects the live ones
 * and passes that one list to each recogniser in turn. The list is shared, so a recogniser that
 * takes new touches can hide them from those after it. Instance() finds or creates the component
 * and sets its scales, while the static removal and update calls use only the stored reference and
 * never create one. Recognisers hold raw pointers to the records, so they are reset before a poll
 * rebuilds the records or the component is destroyed.
 */
#include "game/ui/gestures/gesture_input.h"

#include <algorithm>
#include <string>

#include "game/ui/gestures/gesture_texts.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace {

constexpr float kDefaultPixelsPerCentimetre = 128.34646606f;  // 326 dpi
constexpr std::size_t kLiveTouchCapacity = 2;

}  // namespace

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of other files.
platform::Ref<GestureInput>& GestureInput::StaticInstance() {
    static platform::Ref<GestureInput> instance;
    return instance;
}

GestureInput* GestureInput::Instance() {
    platform::Ref<GestureInput>& stored = StaticInstance();
    if (GestureInput* live = stored.get()) return live;
    platform::Ref<GestureInput> found = platform::Object::FindObjectOfType<GestureInput>();
    if (!found) {
        platform::Ref<platform::GameObject> object =
            platform::GameObject::Create(gesture_texts::kInputObjectName);
        found = object->AddComponent<GestureInput>();
        platform::Object::DontDestroyOnLoad(object.get());
    }
    platform::Ref<platform::Camera> camera = platform::Camera::main();
    if (!camera) {
        const auto all = platform::Camera::allCameras();
        if (!all.empty()) camera = all.front();
    }
    if (!camera) {
        platform::Debug::LogWarning(gesture_texts::kNoCamera);
        found->pixelsToUnits_ = {1.0f, 1.0f};
    } else if (camera->orthographic()) {
        found->SetUpPixelsToUnits(*camera);
    } else {
        found->pixelsToUnits_ = {1.0f, 1.0f};
    }
    found->SetUpRuntimeScale();
    // Stored last; the setup above works through found, because a call to Instance() from there
    // would start the search again.
    stored = found;
    return found.get();
}

platform::Vector2 GestureInput::CurrentRuntimeScale() {
    if (!platform::Runtime::current()) return {1.0f, 1.0f};
    return Instance()->RuntimeScale();
}

float GestureInput::PixelsPerCentimetre() {
    const float dpi = platform::Screen::dpi();
    return dpi == 0.0f ? kDefaultPixelsPerCentimetre : dpi / 2.54f;
}

void GestureInput::AddRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
    if (!recognizer) return;
    auto& list = Instance()->recognizers_;
    // Read before the move below, which leaves recognizer empty.
    const bool reorder = recognizer->ZIndex != 0;
    list.push_back(std::move(recognizer));
    if (reorder) {
        // Adding z-index 2 to {1, 0, 0} gives {2, 1, 0, 0}. std::sort is not stable, so
        // recognisers with equal z-index may swap places.
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a->ZIndex < b->ZIndex; });
        std::reverse(list.begin(), list.end());
    }
}

void GestureInput::RemoveRecognizer(const GestureRecognizer* recognizer) {
    GestureInput* input = StaticInstance().get();
    if (!input || !recognizer) return;
    auto& list = input->recognizers_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == recognizer; });
    if (it == list.end()) {
        platform::Debug::LogError(std::string(gesture_texts::kNotRegistered) + recognizer->ToString());
        return;
    }
    (*it)->Reset();
    // This may release the last owner, after which the caller's raw pointer is no longer valid.
    list.erase(it);
}

void GestureInput::RemoveAllRecognizers() {
    if (GestureInput* input = StaticInstance().get()) input->recognizers_.clear();
}

void GestureInput::UpdateTouches() {
    if (GestureInput* input = StaticInstance().get()) input->PollTouches();
}

void GestureInput::SetDesignResolution(const platform::Vector2& resolution) {
    designResolution_ = resolution;
    // Recalculates at once, which replaces values given through SetRuntimeScale and
    // SetDistanceScale.
    SetUpRuntimeScale();
}

void GestureInput::SetUpPixelsToUnits(const platform::Camera& camera) {
    if (!camera.orthographic()) {
        platform::Debug::LogError(std::string(gesture_texts::kPerspectiveCamera) + "(" +
                                  std::to_string(pixelsToUnits_.x) + ", " + std::to_string(pixelsToUnits_.y) +
                                  ")");
        return;
    }
    const float size = camera.orthographicSize();
    // orthographicSize is half the visible height: size 5 on 1000 pixels gives 10 / 1000 = 0.01
    // units per pixel.
    pixelsToUnits_ = {camera.aspect() * size * 2.0f / static_cast<float>(platform::Screen::width()),
                      size * 2.0f / static_cast<float>(platform::Screen::height())};
}

void GestureInput::SetUpRuntimeScale() {
    if (!AutoScale) {
        runtimeScale_ = {1.0f, 1.0f};
        distanceScale_ = 1.0f;
        return;
    }
    // 1280 x 1080 pixels against the default 320 x 180 gives (4, 6), and distances use the mean,
    // 5. Both design sides must be non-zero. Polling does not refresh these values, so a change of
    // screen size needs another call.
    runtimeScale_ = {static_cast<float>(platform::Screen::width()) / designResolution_.x,
                     static_cast<float>(platform::Screen::height()) / designResolution_.y};
    distanceScale_ = (runtimeScale_.x + runtimeScale_.y) * 0.5f;
}

void GestureInput::BuildTouchCache() {
    touchCache_.clear();
    const int count = std::max(MaxTouches, 0);
    touchCache_.reserve(static_cast<std::size_t>(count));
    // Each record sits at the index of its finger id, which PollTouches relies on.
    for (int i = 0; i < count; ++i) touchCache_.push_back(std::make_unique<GestureTouch>(i));
    liveTouches_.reserve(std::max<std::size_t>(kLiveTouchCapacity, touchCache_.size()));
}

void GestureInput::Awake() {
    BuildTouchCache();
}

void GestureInput::Update() {
    if (AutoUpdate) PollTouches();
}

void GestureInput::OnDestroy() {
    // The records go with the component: nobody may keep pointing at them.
    for (const auto& recognizer : recognizers_) recognizer->Reset();
    // Only the stored instance clears the reference; another component being destroyed leaves it
    // alone.
    if (StaticInstance().get() == this) StaticInstance() = nullptr;
}

void GestureInput::PollTouches() {
    // A changed cache size (set after Awake) takes effect at the next poll.
    if (static_cast<int>(touchCache_.size()) != std::max(MaxTouches, 0)) {
        for (const auto& recognizer : recognizers_) recognizer->Reset();
        BuildTouchCache();
    }
    const int count = platform::Input::touchCount();
    if (count > 0) {
        touchesWereDown_ = true;
        const int looked = std::min(count, MaxTouches);
        for (int i = 0; i < looked; ++i) {
            const platform::Touch touch = platform::Input::GetTouch(i);
            // With MaxTouches 2 only ids 0 and 1 have a record; a higher id is ignored even when
            // fewer fingers are down.
            if (touch.fingerId < 0 || touch.fingerId >= MaxTouches) continue;
            GestureTouch& record = *touchCache_[static_cast<std::size_t>(touch.fingerId)];
            record.Populate(touch);
            liveTouches_.push_back(&record);
        }
    } else if (touchesWereDown_) {
        // The platform reports no touches although some were down at an earlier poll. Records that
        // did not reach Ended are ended here, so recognisers following them can let go; clearing
        // touchesWereDown_ makes this happen once.
        for (const auto& record : touchCache_) {
            if (record->Phase == GestureTouchPhase::Ended) continue;
            platform::Debug::LogWarning(std::string(gesture_texts::kVanishedTouch) +
                                        std::to_string(static_cast<int>(record->Phase)));
            record->Phase = GestureTouchPhase::Ended;
            liveTouches_.push_back(record.get());
        }
        touchesWereDown_ = false;
    }
    if (liveTouches_.empty()) return;
    // A handler may add or remove recognisers; the walk keeps each one alive for its call.
    for (std::size_t i = 0; i < recognizers_.size(); ++i) {
        const std::shared_ptr<GestureRecognizer> recognizer = recognizers_[i];
        recognizer->ReceiveTouches(liveTouches_);
    }
    // The next poll counts on starting with an empty list.
    liveTouches_.clear();
}
