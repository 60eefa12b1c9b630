/*
 * Turns a described set of hit groups into built ones and flattens the result into plain floats
 * for comparison. A test assembles an HhdSource with group and sourceOf, has the data builder
 * write it to bytes, and passes those to Built, which wraps them in a loaded resource and runs the
 * handler once. The fingerprint overloads then read every group and shape back in order. Built
 * owns the handler, so group and shape pointers taken from it must not outlive it.
 */
#pragma once
// Body hit data for tests: sources built by the data builder, the handler's build of them, and the
// values every built shape holds, so that two builds compare word for word.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "combat/hit/hit_aabb.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_inverse_ellipse_pillar.h"
#include "combat/hit/hit_obb.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_soft_cylinder_y_aligned.h"
#include "combat/hit/hit_sphere.h"
#include "combat/hit/human_hit_data_handler.h"
#include "tools/datatool/hhd_source.h"
#include "tools/datatool/hhd_writer.h"

namespace hhd_test {

using datatool::HhdGroup;
using datatool::HhdShape;
using datatool::HhdShapeCode;
using datatool::HhdSource;
using kvAnimation::vgMatrix44;
using nlohmann::json;
using vesk::ResourceData;

constexpr uint32_t code(HhdShapeCode c) {
    return static_cast<uint32_t>(c);
}

inline HhdGroup group(uint32_t id, uint32_t type, std::vector<HhdShape> shapes) {
    HhdGroup g;
    g.id = id;
    g.type = type;
    g.shapes = std::move(shapes);
    return g;
}

inline HhdSource sourceOf(std::vector<HhdGroup> groups, bool bigEndian = false) {
    HhdSource s;
    s.bigEndian = bigEndian;
    s.groups = std::move(groups);
    return s;
}

// An exact-size copy of the bytes in a resource of the given state, as the loader leaves it.
inline std::shared_ptr<vesk::ResourceDataGeneral> resourceOf(const std::vector<uint8_t>& bytes,
                                                      uint32_t state = ResourceData::kLoaded) {
    auto resource = std::make_shared<vesk::ResourceDataGeneral>();
    // Allocated at exactly the data's size, with no slack, so that a memory checker can catch a
    // reader going one byte too far. The copy is skipped for empty data, where data() may be null.
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    resource->attach(copy, bytes.size());
    // The state goes last, so a resource marked as loaded already holds its bytes.
    resource->setState(state);
    return resource;
}

// A handler given the bytes and asked to build; the result of createGroups in built.
struct Built {
    explicit Built(const std::vector<uint8_t>& bytes) {
        // The handle is a temporary and the test keeps no other reference to the resource, so the
        // handler works from what it took over in this call.
        handler.setResource(HumanHitDataResourceHandle(resourceOf(bytes)));
        built = handler.createGroups();
    }
    CHumanHitDataHandler handler;
    bool built = false;
};

// Every value a shape was built with, type first, so that two builds compare word for word.
inline std::vector<float> fingerprint(const CHitBase& shape) {
    // The bone index is stored as a float, which is exact up to 2^24 and so covers the small
    // indices used here.
    std::vector<float> out{static_cast<float>(shape.getType()), static_cast<float>(shape.getBoneIndex())};
    for (const auto& row : shape.getLocalMatrix().m) out.insert(out.end(), row, row + 4);
    // The static_casts below trust getType to name the real class; a new type needs its own case,
    // or its sizes stay out of the comparison.
    switch (shape.getType()) {
        case CHitBase::kSphere:
            out.push_back(static_cast<const CHitSphere&>(shape).getRadius());
            break;
        case CHitBase::kCylinderYAligned:
        // A soft cylinder is also a plain one, so both share the radius and height, and the soft
        // one appends its two extra values.
        case CHitBase::kSoftCylinderYAligned: {
            const auto& c = static_cast<const CHitCylinderYAligned&>(shape);
            out.insert(out.end(), {c.getRadius(), c.getHeight()});
            if (shape.getType() == CHitBase::kSoftCylinderYAligned) {
                const auto& s = static_cast<const CHitSoftCylinderYAligned&>(shape);
                out.insert(out.end(), {s.getSecondRadius(), s.getSoftValue()});
            }
            break;
        }
        case CHitBase::kAABB:
        // An oriented box derives from the axis-aligned one, so one cast serves both.
        case CHitBase::kOBB:
            for (uint32_t i = 0; i < 3; ++i) out.push_back(static_cast<const CHitAABB&>(shape).getSize(i));
            break;
        case CHitBase::kPlane: {
            // The normal is read after normalising, so a source normal of (0, 2, 0) shows up as
            // (0, 1, 0).
            const BattleCore::Vector& n = static_cast<const CHitPlane&>(shape).getNormal();
            out.insert(out.end(), {n.x, n.y, n.z});
            break;
        }
        case CHitBase::kInverseEllipsePillar: {
            const auto& p = static_cast<const CHitInverseEllipsePillar&>(shape);
            out.insert(out.end(), {p.getRadiusX(), p.getRadiusZ()});
            break;
        }
        case CHitBase::kCapsule: {
            const auto& c = static_cast<const CHitCapsule&>(shape);
            out.insert(out.end(), {c.getRadius(), c.getHeight()});
            break;
        }
    }
    return out;
}

inline std::vector<std::vector<float>> fingerprint(const CHumanHitDataHandler& handler) {
    std::vector<std::vector<float>> out;
    for (uint32_t g = 0; g < handler.getGroupCount(); ++g) {
        const CHitGroup& group = *handler.getGroup(g);
        // The shape count in each group's header keeps apart two builds that hold the same shapes
        // split differently between groups.
        out.push_back({static_cast<float>(group.getId()), static_cast<float>(group.getType()),
                       static_cast<float>(group.getShapeCount())});
        for (uint32_t s = 0; s < group.getShapeCount(); ++s) out.push_back(fingerprint(*group.getShape(s)));
    }
    return out;
}

// The small tolerance is needed for turned matrices: the cosine of a float quarter turn is about
// 4e-8 in size, not zero.
inline void expectRow(const vgMatrix44& m, int row, float x, float y, float z, float w) {
    SCOPED_TRACE(row);
    EXPECT_NEAR(m.m[row][0], x, 1e-6f);
    EXPECT_NEAR(m.m[row][1], y, 1e-6f);
    EXPECT_NEAR(m.m[row][2], z, 1e-6f);
    EXPECT_NEAR(m.m[row][3], w, 1e-6f);
}

// Compares bytes, so 0 and -0 count as different. It suits matrices that were copied, not ones
// computed in two ways.
inline bool sameMatrix(const vgMatrix44& a, const vgMatrix44& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace hhd_test
