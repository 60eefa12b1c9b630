// The gesture debug overlay and the pad view, through the recorded immediate-mode GUI.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "game/ui/gestures/gesture_debug_overlay.h"
#include "game/ui/gestures/tap_recognizer.h"
#include "game/ui/gestures/virtual_pad_debug_view.h"
#include "platform/core/game_object.h"
#include "platform/core/system_info.h"
#include "platform/render/camera.h"
#include "platform/ui/immediate_gui.h"
#include "tests/game/ui/gestures/gesture_fixture.h"

namespace gesture_testing {
namespace {

using platform::GuiCommand;
using platform::ImmediateGui;

class DebugToolTest : public GestureTest {
protected:
    DebugToolTest() { ImmediateGui::Reset(); }
    ~DebugToolTest() override { ImmediateGui::Reset(); }
    void press(const char* caption) {
        ImmediateGui::PressButton(caption);
        frame();
    }
    std::size_t taps() const {
        std::size_t n = 0;
        for (const auto& r : input->Recognizers())
            n += dynamic_cast<const TapRecognizer*>(r.get()) != nullptr;
        return n;
    }
};

TEST_F(DebugToolTest, EachPressRegistersOneAndTheLastButtonRemovesAll) {
    platform::GameObject::Create("Overlay")->AddComponent<GestureDebugOverlay>();
    frame();
    EXPECT_EQ(ImmediateGui::LastPass(GuiCommand::Kind::Button).size(), 13u);
    press("Tap");
    EXPECT_EQ(taps(), 1u);
    press("Tap");
    EXPECT_EQ(taps(), 2u);
    for (const char* caption : GestureDebugOverlay::kCaptions) press(caption);
    EXPECT_TRUE(input->Recognizers().empty()) << "the last button clears the layer";
}

TEST_F(DebugToolTest, OnThePhonePlayerTheTapNeedsTwoFingers) {
    platform::GameObject::Create("Overlay")->AddComponent<GestureDebugOverlay>();
    frame();
    for (const auto& [platform, fingers] : {std::pair{platform::RuntimePlatform::LinuxPlayer, 1},
                                           std::pair{platform::RuntimePlatform::IPhonePlayer, 2}}) {
        platform::SystemInfo::current().platform = platform;
        press("Tap");
        const auto* tap = dynamic_cast<const TapRecognizer*>(input->Recognizers().back().get());
        ASSERT_NE(tap, nullptr);
        EXPECT_EQ(tap->TouchesRequired, fingers);
    }
    platform::SystemInfo::current().platform = platform::RuntimePlatform::LinuxPlayer;
}

TEST_F(DebugToolTest, ThePadViewPrintsItsFlagsInOrder) {
    auto camera = platform::GameObject::Create("Main Camera");
    camera->setTag(platform::Camera::kMainCameraTag);
    camera->AddComponent<platform::Camera>();
    input->AutoUpdate = false;
    platform::GameObject::Create("Pad")->AddComponent<VirtualPadDebugView>();
    frame();                        // Start makes the pad
    down(0, 10 * 4.0f, 25 * 4.0f);  // left and up
    frame();
    std::vector<std::string> labels;
    for (const GuiCommand& c : ImmediateGui::LastPass(GuiCommand::Kind::Label)) labels.push_back(c.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Left", "True", "Right", "False", "Up", "True", "A", "False",
                                                "B", "False"}));
    EXPECT_EQ(ImmediateGui::LastPass(GuiCommand::Kind::Space).size(), 1u);
}

}  // namespace
}  // namespace gesture_testing
