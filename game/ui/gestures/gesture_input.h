#pragma once
// The one scene component that reads the platform's touches each frame and hands them to every
// registered recogniser; it owns the unit conversions (design units to pixels, pixels to
// centimetres, pixels to world units). Touch records and lists are made once and reused, so a poll
// allocates nothing.
#include <memory>
#include <vector>

#include "game/ui/gestures/gesture_recognizer.h"
#include "game/ui/gestures/gesture_touch.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"

namespace platform {
class Camera;
}

class GestureInput : public platform::Behaviour {
public:
    // The component, found in the loaded scenes or made on an object that survives scene loads.
    static GestureInput* Instance();
    // The instance's runtime scale without creating one outside a runtime: (1, 1) there.
    static platform::Vector2 CurrentRuntimeScale();
    // Dots per inch / 2.54, or 326 dpi's when the platform reports none.
    static float PixelsPerCentimetre();

    // From the highest z-index to the lowest; z-index 0 is appended without reordering.
    static void AddRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    static void RemoveRecognizer(const GestureRecognizer* recognizer);
    static void RemoveAllRecognizers();
    // One poll now, when an instance exists.
    static void UpdateTouches();

    const platform::Vector2& DesignResolution() const { return designResolution_; }
    void SetDesignResolution(const platform::Vector2& resolution);
    const platform::Vector2& RuntimeScale() const { return runtimeScale_; }
    void SetRuntimeScale(const platform::Vector2& scale) { runtimeScale_ = scale; }
    float DistanceScale() const { return distanceScale_; }
    void SetDistanceScale(float scale) { distanceScale_ = scale; }
    const platform::Vector2& PixelsToUnits() const { return pixelsToUnits_; }
    void SetPixelsToUnits(const platform::Vector2& units) { pixelsToUnits_ = units; }
    void SetUpPixelsToUnits(const platform::Camera& camera);
    void SetUpRuntimeScale();
    void PollTouches();

    const std::vector<std::shared_ptr<GestureRecognizer>>& Recognizers() const { return recognizers_; }

    bool AutoScale = true;
    bool AutoUpdate = true;
    int MaxTouches = 2;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static platform::Ref<GestureInput>& StaticInstance();
    void BuildTouchCache();

    platform::Vector2 designResolution_{320.0f, 180.0f};
    platform::Vector2 runtimeScale_{1.0f, 1.0f};
    float distanceScale_ = 1.0f;
    platform::Vector2 pixelsToUnits_{1.0f, 1.0f};
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    std::vector<std::unique_ptr<GestureTouch>> touchCache_;
    GestureRecognizer::TouchList liveTouches_;
    bool touchesWereDown_ = false;
};
