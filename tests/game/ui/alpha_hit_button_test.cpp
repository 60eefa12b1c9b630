#include "game/ui/alpha_hit_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Ref;

// A 64 x 64 hit button over a plain button of the same size, centred on a 1280 x 720 screen; the
// sprite is opaque on its left half only.
class AlphaHitButtonTest : public platform::testing::RuntimeTest {
protected:
    AlphaHitButtonTest() {
        platform::Input::Reset();
        platform::Screen::SetResolution(1280, 720);
        GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        const Ref<RectTransform> root = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        root->setAnchorMin({0.0f, 0.0f});
        root->setAnchorMax({1.0f, 1.0f});
        root->setSizeDelta({0.0f, 0.0f});
        root->setAnchoredPosition({0.0f, 0.0f});
        const Ref<RectTransform> belowRect = MakeRect("Below", *root);
        belowRect->gameObject().AddComponent<platform::Button>()->AddListener([this] { clicks += "below;"; });
        const Ref<RectTransform> hitRect = MakeRect("Hit", *root);
        hit = hitRect->gameObject().AddComponent<AlphaHitButton>();
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 32; ++x) texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, 1.0f});
        }
        hit->Texture = texture.get();
        hit->set_Callback([this](platform::PointerEventData&) { clicks += "hit;"; });
    }
    ~AlphaHitButtonTest() override {
        platform::Input::Reset();
        platform::Screen::SetResolution(1920, 1080);
    }
    static Ref<RectTransform> MakeRect(const std::string& name, platform::Transform& parent) {
        const Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(&parent, false);
        rect->setSizeDelta({64.0f, 64.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
        rect->gameObject().AddComponent<platform::Graphic>();
        return rect;
    }
    void tap(float x, float y) {
        platform::InputInjection::TouchDown(0, x, y);
        tick();
        platform::InputInjection::TouchUp(0, x, y);
        tick();
    }

    std::unique_ptr<platform::Texture2D> texture = std::make_unique<platform::Texture2D>(64, 64, "sprite");
    Ref<AlphaHitButton> hit;
    std::string clicks;
};

TEST_F(AlphaHitButtonTest, TheCornersReadTheTexturesFirstAndLastPixels) {
    EXPECT_EQ(hit->PixelAt({672.0f, 392.0f}, nullptr), std::make_pair(63, 63));  // top right
    EXPECT_EQ(hit->PixelAt({608.0f, 328.0f}, nullptr), std::make_pair(0, 0));    // bottom left
    EXPECT_EQ(hit->PixelAt({700.0f, 360.0f}, nullptr), std::nullopt);            // outside
}

TEST_F(AlphaHitButtonTest, ATransparentPixelPassesTheTouchToTheButtonBelow) {
    tap(620.0f, 360.0f);  // opaque half
    EXPECT_EQ(clicks, "hit;");
    tap(660.0f, 360.0f);  // transparent half
    EXPECT_EQ(clicks, "hit;below;");
}

}  // namespace
