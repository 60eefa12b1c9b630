/*
 * Casts rays at box and sphere colliders and checks which one is hit, where, and when a cast
 * counts as a miss. Nearly all shapes stand on the z axis and most rays run along it from the
 * origin, so a hit's distance equals the z of its point and can be worked out by hand. The single
 * cast reports the nearest collider, and the multiple cast fills a caller's buffer in order of
 * distance. Colliders are found through the scene itself, so a shape left over from an earlier
 * step would change later results.
 */
#include "platform/render/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/render/box_collider.h"
#include "platform/render/sphere_collider.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::Object;
using platform::Physics;
using platform::Quaternion;
using platform::Ray;
using platform::RaycastHit;
using platform::Ref;
using platform::SphereCollider;
using platform::Vector3;
using platform::testing::ExpectNear;

constexpr float kTolerance = 1e-4f;

class PhysicsTest : public platform::testing::RuntimeTest {
protected:
    // The collider's type is the template argument. The object is moved into place before the
    // collider is added, and the collider keeps its default size: a box 1 wide or a sphere of
    // radius 0.5.
    template <class T>
    Ref<T> shape(const std::string& name, const Vector3& position) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform().setPosition(position);
        return object->AddComponent<T>();
    }

    // Origin at zero and a unit direction, so a shape of half depth 0.5 at z = 10 is entered at
    // 9.5.
    const Ray forward{Vector3::zero(), {0.0f, 0.0f, 1.0f}};
};

TEST_F(PhysicsTest, BoxAndSphereAreHitWhereTheRayEnters) {
    struct Row {
        const char* name;
        bool sphere;
        Vector3 scale;
        Quaternion rotation;
        float distance;
    };
    // Distance is 10 minus the half depth along the ray. The turned box has a half depth of 1 and
    // is entered at 9; the scaled sphere has radius 0.5 · 4 = 2 and is entered at 8.
    const Row rows[] = {
        {"unit box", false, {1, 1, 1}, Quaternion::identity(), 9.5f},
        // Local x is world z after the turn, so the box is 2 deep along the ray.
        {"long box turned", false, {2, 1, 1}, Quaternion::AngleAxis(90.0f, {0, 1, 0}), 9.0f},
        {"unit sphere", true, {1, 1, 1}, Quaternion::identity(), 9.5f},
        // The largest scale component sets the radius.
        {"sphere scaled", true, {1, 4, 2}, Quaternion::identity(), 8.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ref<GameObject> object = GameObject::Create(row.name);
        object->transform().setPosition({0.0f, 0.0f, 10.0f});
        object->transform().setLocalScale(row.scale);
        object->transform().setRotation(row.rotation);
        if (row.sphere) {
            object->AddComponent<SphereCollider>();
        } else {
            object->AddComponent<BoxCollider>();
        }
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(forward, &hit));
        EXPECT_NEAR(hit.distance, row.distance, kTolerance);
        ExpectNear(hit.point, {0.0f, 0.0f, row.distance});
        // The normal points out of the surface, back towards the ray's origin.
        ExpectNear(hit.normal, {0.0f, 0.0f, -1.0f});
        EXPECT_EQ(&hit.collider->gameObject(), object.get());
        // The shapes of all rows share one spot, so this one has to go before the next cast. If
        // the turned box stayed, its face at 9 would hide the unit sphere's at 9.5.
        Object::DestroyImmediate(object);
    }
}

TEST_F(PhysicsTest, TheNearestHitWins) {
    // The far box is made first, so taking the first collider created would give the wrong answer.
    Ref<BoxCollider> far = shape<BoxCollider>("far", {0.0f, 0.0f, 10.0f});
    Ref<SphereCollider> near = shape<SphereCollider>("near", {0.0f, 0.0f, 5.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, &hit));
    EXPECT_EQ(hit.collider, near);
    // An offset centre moves the shape.
    near->setCenter({0.0f, 3.0f, 0.0f});
    // The sphere now spans y from 2.5 to 3.5 and clears the ray at y = 0, though its object has
    // not moved.
    ASSERT_TRUE(Physics::Raycast(forward, &hit));
    EXPECT_EQ(hit.collider, far);
}

TEST_F(PhysicsTest, MissesCountAsNoHit) {
    Ref<BoxCollider> box = shape<BoxCollider>("box", {0.0f, 0.0f, 10.0f});
    RaycastHit hit;
    // A recognisable value, to show that a miss does not write to the hit.
    hit.distance = 42.0f;
    EXPECT_FALSE(Physics::Raycast(forward, &hit, 9.0f));  // ends short of the box
    EXPECT_FLOAT_EQ(hit.distance, 42.0f);                 // untouched on a miss
    // The box's face lies exactly at 9.5, so the maximum distance is inclusive. The hit pointer
    // may be null when only the answer matters.
    EXPECT_TRUE(Physics::Raycast(forward, nullptr, 9.5f));
    EXPECT_FALSE(Physics::Raycast(Ray({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 1.0f})));  // starts inside
    EXPECT_FALSE(Physics::Raycast(Ray({0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 1.0f})));  // box behind
    EXPECT_FALSE(Physics::Raycast(Ray({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 1.0f})));   // passes by
    // A negative range, a range that is not a number and a ray without a direction all count as
    // misses.
    EXPECT_FALSE(Physics::Raycast(forward, nullptr, -1.0f));
    EXPECT_FALSE(Physics::Raycast(forward, nullptr, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero(), Vector3::zero())));

    box->setEnabled(false);
    EXPECT_FALSE(Physics::Raycast(forward));
    // Enabled again first, so that the next miss can come only from the inactive object.
    box->setEnabled(true);
    box->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(forward));
}

TEST_F(PhysicsTest, TheLayerMaskPicksTheColliders) {
    Ref<BoxCollider> near = shape<BoxCollider>("near", {0.0f, 0.0f, 5.0f});
    Ref<BoxCollider> far = shape<BoxCollider>("far", {0.0f, 0.0f, 10.0f});
    near->gameObject().setLayer(8);
    // Layer 31 is the top bit of the mask. 1 << 31 is negative as a 32-bit int, so a mask has to
    // be tested by its bits and not by its sign.
    far->gameObject().setLayer(31);
    struct Row {
        const char* name;
        int mask;
        Ref<BoxCollider> expected;
    };
    const Row rows[] = {
        {"every layer", Physics::kAllLayers, near},
        {"only the far layer", 1 << 31, far},
        {"neither layer", 1 << 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new hit for each row: after a miss its collider is still null, which is what the last
        // row expects.
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(forward, &hit, Physics::kInfinity, row.mask), row.expected != nullptr);
        EXPECT_EQ(hit.collider, row.expected);
    }
    // The default mask leaves out the ignore-raycast layer only.
    near->gameObject().setLayer(Physics::kIgnoreRaycastLayer);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, &hit));
    // The near box still stands in the ray's way; its new layer alone lets the ray through to the
    // far one.
    EXPECT_EQ(hit.collider, far);
}

TEST_F(PhysicsTest, AllHitsGoNearestFirstIntoTheReusedBuffer) {
    Ref<BoxCollider> far = shape<BoxCollider>("far", {0.0f, 0.0f, 10.0f});
    Ref<SphereCollider> near = shape<SphereCollider>("near", {0.0f, 0.0f, 5.0f});
    // Its lowest point is at y = 3.5, so the ray misses it and it must not appear among the hits.
    shape<SphereCollider>("aside", {0.0f, 4.0f, 5.0f});
    std::vector<RaycastHit> hits(8);  // stale entries are dropped
    ASSERT_EQ(Physics::RaycastNonAlloc(forward, hits), 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
    // The vector shrinks to the number of hits but keeps its storage, which is what makes reusing
    // it worthwhile.
    EXPECT_GE(hits.capacity(), 8u);
    // The sphere is entered at 4.5 and the box at 9.5, so a range of 7 leaves one hit.
    EXPECT_EQ(Physics::RaycastNonAlloc(forward, hits, 7.0f), 1);
    EXPECT_EQ(Physics::RaycastNonAlloc(forward, hits, -1.0f), 0);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
