#pragma once
// The battle's game camera: it looks at the two fighters (the environment's focus positions) from
// the side of the line that joins them, at the distance, pitch, yaw and look-target offset the
// battle camera manager sets, turning and sliding toward them by at most the parameter block's steps
// per update and snapping once close.
#include "presentation/camera.h"

namespace zl::draw {

class CameraSide final : public Camera {
public:
    static constexpr float kDefaultPitch = 0.17453292f;

    explicit CameraSide(const CameraEnvironment* environment = nullptr);

    void setHeightOffset(float height) { heightOffset_ = height; }
    void setPitch(float pitch) { pitchTarget_ = -pitch; }
    void setSide(bool side) { side_ = side; }
    void setTargetOffset(const BattleCore::Vector& offset) { offsetTarget_ = offset; }
    void setYawTarget(float yaw) { yawTarget_ = yaw; }
    void setSpeedScale(float scale) { speedScale_ = scale; }
    void setMirror(bool mirror) { mirror_ = mirror; }
    // Targets are taken at once while set.
    void setSnap(bool snap) { snap_ = snap; }

    float currentYaw() const { return yaw_; }
    float currentPitch() const { return pitch_; }
    const BattleCore::Vector& currentOffset() const { return offset_; }
    float groundAngle() const { return groundAngle_; }

    void update() override;

private:
    // The sine and cosine of the angle last asked for: the ground angle, the pitch and the turn
    // seldom move between updates. The start holds those of +0, which the functions give exactly.
    struct SinCos {
        float angle = 0.0f;
        float sin = 0.0f;
        float cos = 1.0f;
        void of(float a);
    };

    BattleCore::Vector offsetTarget_{0.0f, 0.0f, 0.0f, 0.0f};
    float groundAngle_ = 0.0f;
    float heightOffset_;
    float pitchTarget_ = kDefaultPitch;
    bool side_ = true;
    float yawTarget_ = 0.0f;
    float yaw_ = 0.0f;
    BattleCore::Vector offset_{0.0f, 0.0f, 0.0f, 1.0f};
    float pitch_ = kDefaultPitch;
    float speedScale_ = 1.0f;
    bool snap_ = false;
    bool mirror_ = false;
    SinCos ground_;
    SinCos pitchTurn_;
    SinCos eyeTurn_;
};

}  // namespace zl::draw
