#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "game/framework/game_object_util.h"
#include "game/framework/message_hub.h"
#include "game/framework/transform_util.h"
#include "platform/anim/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/render/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sphere_collider.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Animation;
using platform::AnimationClip;
using platform::BoxCollider;
using platform::Camera;
using platform::GameObject;
using platform::LogType;
using platform::Rect;
using platform::RectTransform;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;
using platform::testing::LogCapture;

constexpr int kTouchLayer = 9;

class ScreenHelpersTest : public platform::testing::RuntimeTest {
protected:
    platform::testing::ScreenSize screen{800, 600};
    ScreenHelpersTest() { startNamingTheLayer(true); }

    Ref<RectTransform> rect(const std::string& name, Vector2 anchorAndPivot, Vector2 anchored, Vector2 size,
                            RectTransform* parent = nullptr) {
        Ref<RectTransform> r = GameObject::Create(name)->AddComponent<RectTransform>();
        if (parent) r->SetParent(parent, false);
        r->setAnchorMin(anchorAndPivot);
        r->setAnchorMax(anchorAndPivot);
        r->setPivot(anchorAndPivot);
        r->setSizeDelta(size);
        r->setAnchoredPosition(anchored);
        return r;
    }

    // A fresh runtime; the game names the layer that the screen-point test looks for.
    void startNamingTheLayer(bool named) {
        platform::RuntimeOptions chosen = options();
        if (named) chosen.layerNames = {{kTouchLayer, TransformUtil::kScreenPointLayerName}};
        restart(std::move(chosen));
    }

    // The screen's root rectangle: stretched over the whole screen.
    Ref<RectTransform> screenRoot() {
        Ref<RectTransform> root = GameObject::Create("canvas")->AddComponent<RectTransform>();
        root->setAnchorMin({0, 0});
        root->setAnchorMax({1, 1});
        root->setSizeDelta({0, 0});
        root->setAnchoredPosition({0, 0});
        return root;
    }
};

TEST_F(ScreenHelpersTest, ScreenRectAndCentrePointOfARectangle) {
    Ref<RectTransform> root = screenRoot();
    Ref<RectTransform> source = rect("source", {0, 0}, {100, 50}, {200, 100}, root.get());
    EXPECT_EQ(GameObjectUtil::GetScreenRect(*source), Rect(100, 50, 200, 100));

    Ref<RectTransform> target = rect("target", {0.5f, 0.5f}, {0, 0}, {400, 400}, root.get());
    target->setAnchorMin({0, 0});
    target->setAnchorMax({0, 0});
    target->setAnchoredPosition({200, 200});
    EXPECT_EQ(GameObjectUtil::RectCenterToLocalPoint(*source, *target, nullptr), Vector3(0, -100, 0));
}

TEST_F(ScreenHelpersTest, CentrePointThroughACamera) {
    // Both rectangles in the world, 10 in front of a camera: the source's centre seen through the
    // camera lands where it is in the target's space.
    Ref<Camera> camera = GameObject::Create("camera")->AddComponent<Camera>();
    Ref<RectTransform> source = rect("source", {0.5f, 0.5f}, {0, 0}, {2, 2});
    source->setPosition({1.0f, 0.5f, 10.0f});
    Ref<RectTransform> target = rect("target", {0.5f, 0.5f}, {0, 0}, {8, 8});
    target->setPosition({-1.0f, 0.0f, 10.0f});
    const Vector3 local = GameObjectUtil::RectCenterToLocalPoint(*source, *target, camera.get());
    EXPECT_NEAR(local.x, 2.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.5f, 1e-3f);
    EXPECT_EQ(local.z, 0.0f);
}

TEST_F(ScreenHelpersTest, ScreenPointOnTheFixedLayer) {
    struct Row {
        const char* name;
        bool camera;
        bool cameraEnabled;
        int boxLayer;
        bool expected;
    };
    const Row rows[] = {
        {"box on the layer", true, true, kTouchLayer, true},
        {"box on layer 0", true, true, 0, false},
        {"camera disabled", true, false, kTouchLayer, false},
        {"no camera", false, false, kTouchLayer, false},
    };
    ASSERT_EQ(platform::LayerMask::NameToLayer(TransformUtil::kScreenPointLayerName), kTouchLayer);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startNamingTheLayer(true);
        if (row.camera) {
            Ref<Camera> camera = GameObject::Create("camera")->AddComponent<Camera>();
            camera->setEnabled(row.cameraEnabled);
        }
        Ref<GameObject> box = GameObject::Create("box");
        box->transform().setPosition({0.0f, 0.0f, 10.0f});
        box->AddComponent<BoxCollider>();
        box->setLayer(row.boxLayer);
        LogCapture log;
        EXPECT_EQ(TransformUtil::IsScreenPointOnLayer(400.0f, 300.0f), row.expected);
        EXPECT_EQ(log.count(LogType::Error), 0u);
    }
}

TEST_F(ScreenHelpersTest, ScreenPointTestWithoutTheLayerIsAnError) {
    startNamingTheLayer(false);
    GameObject::Create("camera")->AddComponent<Camera>();
    Ref<GameObject> box = GameObject::Create("box");
    box->transform().setPosition({0.0f, 0.0f, 10.0f});
    box->AddComponent<BoxCollider>();
    box->setLayer(31);  // what an unnamed layer's mask would wrongly test against
    LogCapture log;
    EXPECT_FALSE(TransformUtil::IsScreenPointOnLayer(400.0f, 300.0f));
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains(TransformUtil::kScreenPointLayerName));
}

TEST_F(ScreenHelpersTest, HasComponentForItsTwoTypes) {
    Ref<GameObject> plain = GameObject::Create("plain");
    Ref<GameObject> shaped = GameObject::Create("shaped");
    shaped->AddComponent<platform::SphereCollider>();
    Ref<GameObject> animated = GameObject::Create("animated");
    animated->AddComponent<Animation>();
    using Shape = TransformUtil::TouchShapeComponent;
    using Legacy = TransformUtil::LegacyAnimationComponent;
    EXPECT_FALSE(TransformUtil::HasComponent<Shape>(*plain));
    EXPECT_FALSE(TransformUtil::HasComponent<Legacy>(*plain));
    EXPECT_TRUE(TransformUtil::HasComponent<Shape>(*shaped));
    EXPECT_FALSE(TransformUtil::HasComponent<Legacy>(*shaped));
    EXPECT_TRUE(TransformUtil::HasComponent<Legacy>(*animated));
}

TEST_F(ScreenHelpersTest, AnimationSpeedGoesToTheDefaultState) {
    Ref<Animation> animation = GameObject::Create("rig")->AddComponent<Animation>();
    LogCapture log;
    TransformUtil::SetAnimationSpeed(*animation, 2.0f);  // no default clip yet
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains("rig"));

    auto walk = std::make_shared<AnimationClip>("walk", 1.0f);
    animation->AddClip(walk, "walk other");
    animation->setClip(walk);
    TransformUtil::SetAnimationSpeed(*animation, 2.0f);
    EXPECT_FLOAT_EQ(animation->GetState("walk")->speed(), 2.0f);
    EXPECT_FLOAT_EQ(animation->GetState("walk other")->speed(), 1.0f);
}

TEST_F(ScreenHelpersTest, TraceEventStampsTheRuntimeClocksTime) {
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    clock->advance(3723.25);  // 01:02:03.250 after the manual clock's start
    LogCapture log;
    MessageHub::TraceEvent("battle_start");
    EXPECT_TRUE(log.contains("01:02:03.250"));
    EXPECT_TRUE(log.contains("battle_start"));
    if (zone) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
