#pragma once
// An orbit camera placed by three Euler angles, a distance and a look target, with two parameter
// tracks that run timed transitions from a start set to an end set; a track with its blend flag set
// swings from a saved pose onto the orbit pose instead.
#include <array>
#include <cstdint>

#include "presentation/camera.h"

namespace zl::draw {

class CameraParameterDriven final : public Camera {
public:
    static constexpr int kTracks = 2;

    struct Orbit {
        std::array<float, 3> angles{};
        float distance = 0.0f;
        float fov = 0.0f;
        BattleCore::Vector target{0.0f, 0.0f, 0.0f, 1.0f};
    };

    struct Track {
        Orbit start;
        Orbit end;
        Orbit current;
        float elapsed = 0.0f;
        float duration = 0.0f;
        // Negative: the track never finishes.
        float delay = 0.0f;
        float startOffset = 0.0f;
        float progress = 0.0f;
        int32_t blend = 0;
        int32_t ease = 0;
        Matrix savedPose{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    };

    explicit CameraParameterDriven(const CameraEnvironment* environment = nullptr);

    // A track index of 2 or more is track 0.
    Track& track(int index) { return tracks_[index == 1 ? 1 : 0]; }
    void setActiveTrack(int index) { active_ = index == 1 ? 1 : 0; }
    int activeTrack() const { return active_; }
    // Moves track 0 on by time0 and track 1 by time1.
    void advance(float time0, float time1);

    void update() override;

    // The progress as the track applies it: cosine-eased when its ease flag is set.
    static float shaped(const Track& track);

private:
    static void advanceTrack(Track& track, float time);

    // Everything the pose is made from: the active track's orbit, its blend flag and, while it
    // blends, its progress, ease flag and saved pose.
    struct Inputs {
        std::array<float, 9> orbit{};
        int32_t blend = 0;
        float progress = 0.0f;
        int32_t ease = 0;
        Matrix saved{};
    };
    // Compared as bytes, so no padding.
    static_assert(sizeof(Inputs) == sizeof(float) * (9 + 3 + 16));
    static Inputs inputsOf(const Track& track);
    void make(const Track& track);

    std::array<Track, kTracks> tracks_{};
    int active_ = 0;
    // The last pose made and what it was made from: the same inputs give the same pose.
    bool made_ = false;
    Inputs madeFrom_;
    Matrix madePose_{};
    float madeFov_ = 0.0f;
    float madeDistance_ = 0.0f;
};

}  // namespace zl::draw
