#pragma once
// Draws a thick line through a growing list of points with the immediate-mode GL: each segment is a
// quad of twice `Width` (both facings), and the corner between two segments is filled with four more
// quads. Drawn after each camera that sees the object's layer, while a material is set.
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

class LineStripRenderer : public BaseBehaviour, public platform::Camera::RenderReceiver {
public:
    static constexpr float kDebugLineSeconds = 0.1f;

    float Width = 0.1f;
    platform::Ref<platform::Material> LineMaterial;

    ~LineStripRenderer() override;

    const std::vector<platform::Vector3>& get_Vertices() const { return vertices_; }
    const std::vector<platform::Vector3>& get_Points() const { return points_; }

    void AddPoint(float x, float y, float z);
    void RemoveLastPoint();
    void Clear();

    // The render callback, after each camera.
    void OnRenderObject() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void AddCorner(const platform::Vector3& qPlus, const platform::Vector3& qMinus);
    void AddQuad(const platform::Vector3& a, const platform::Vector3& b, const platform::Vector3& c,
                 const platform::Vector3& d);

    std::vector<platform::Vector3> vertices_;
    std::vector<platform::Vector3> points_;
};
