#pragma once
// A quick straight slide: the first tracked touch travels MinDistanceCm along an allowed direction
// within MaxDuration, staying within MaxDeviationCm of that axis.
#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

// Flags; Up is towards larger y (the top of the screen).
enum SwipeDirection : int { Left = 1, Right = 2, Up = 4, Down = 16 };

class SwipeRecognizer : public GestureRecognizer {
public:
    static constexpr int kAllDirections = Left | Right | Up | Down;

    SwipeRecognizer() = default;
    SwipeRecognizer(float minDistanceCm, float maxDeviationCm)
        : MinDistanceCm(minDistanceCm), MaxDeviationCm(maxDeviationCm) {}
    explicit SwipeRecognizer(int directions) : Directions(directions) {}
    SwipeRecognizer(int directions, float minDistanceCm, float maxDeviationCm)
        : MinDistanceCm(minDistanceCm), MaxDeviationCm(maxDeviationCm), Directions(directions) {}

    // The shared swipe rule: drops candidates by this frame's movement, then answers the first
    // remaining direction travelled beyond minDistanceCm within maxDeviationCm across, with its travel.
    static bool MatchDirection(int& remaining, const platform::Vector2& delta, float dxCm, float dyCm,
                               float minDistanceCm, float maxDeviationCm, SwipeDirection& direction,
                               float& travel);

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override;
    std::string ToString() const override;

    float get_Velocity() const { return velocity_; }
    void set_Velocity(float velocity) { velocity_ = velocity; }
    SwipeDirection get_Direction() const { return direction_; }
    void set_Direction(SwipeDirection direction) { direction_ = direction; }
    const platform::Vector2& StartPoint() const { return startPoint_; }
    const platform::Vector2& EndPoint() const { return endPoint_; }

    MulticastDelegate<SwipeRecognizer&> GestureRecognized;
    float MaxDuration = 0.5f;
    int MinTouches = 1;
    int MaxTouches = 2;
    float MinDistanceCm = 2.0f;
    float MaxDeviationCm = 1.5f;
    int Directions = kAllDirections;

private:
    bool CheckComplete(const GestureTouch& touch);

    float velocity_ = 0.0f;
    SwipeDirection direction_ = Left;
    platform::Vector2 startPoint_;
    platform::Vector2 endPoint_;
    float startTime_ = 0.0f;
    int remaining_ = 0;
};
