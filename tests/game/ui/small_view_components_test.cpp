/*
 * Exercises child tinting, the shader debug tool, the loading progress view and the match waiting
 * pieces, mostly by calling a component and reading the text, colour or fill it leaves. Shared
 * state needs care: the tests that register a service or press a key clear it again, and the
 * waiting dialog's static members are dropped when the runtime restarts. Parameterised cases trace
 * the progress arithmetic, including totals that are zero or negative.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/data/typed_object_registry.h"
#include "game/framework/service_locator.h"
#include "game/ui/loading_progress_view.h"
#include "game/ui/match_message_panel.h"
#include "game/ui/match_wait_dialog.h"
#include "game/ui/shader_property_debug_tool.h"
#include "game/ui/tint_children.h"
#include "game/ui/view_part_texts.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class SmallViewTest : public platform::testing::RuntimeTest {
protected:
    static Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
        const Ref<GameObject> child = GameObject::Create(name);
        child->transform().SetParent(&parent->transform());
        return child;
    }
};

TEST_F(SmallViewTest, TintReachesGraphicsUnderInactiveChildren) {
    const Ref<GameObject> top = GameObject::Create("Panel");
    const Ref<GameObject> hidden = Child(top, "Hidden");
    // Deep sits two levels down under an object that goes inactive, so a search that skips
    // inactive children would miss it.
    const Ref<platform::Image> deep = Child(hidden, "Deep")->AddComponent<platform::Image>();
    const Ref<platform::Text> label = Child(top, "Label")->AddComponent<platform::Text>();
    hidden->SetActive(false);
    const platform::Color red(1, 0, 0, 0.5f);
    // Colour is set after the component is added and still takes effect, because the tint is
    // applied on the tick. It replaces the alpha as well, here with 0.5.
    top->AddComponent<TintChildren>()->Colour = red;
    tick();
    EXPECT_EQ(deep->color(), red);
    EXPECT_EQ(label->color(), red);
}

TEST_F(SmallViewTest, ShaderToolSetsThePropertyOnMatchingChildrenAtTheKey) {
    // The tool finds its objects by name, so the stage has to bear one of the listed names.
    const Ref<GameObject> stage = GameObject::Create(ViewPartTexts::kShaderToolObjects[0]);
    const auto Renderer = [&](const char* name, const char* shader) {
        const Ref<platform::MeshRenderer> renderer = Child(stage, name)->AddComponent<platform::MeshRenderer>();
        renderer->setSharedMaterial(platform::Material::Create(platform::Shader::Find(shader)));
        return renderer;
    };
    const Ref<platform::MeshRenderer> rim = Renderer("Rim", ViewPartTexts::kShaderToolShader);
    // Kept from the start, so the end of the test can compare it with the material the renderer
    // uses by then.
    const Ref<platform::Material> authored = rim->sharedMaterial();
    const Ref<platform::MeshRenderer> plain = Renderer("Plain", "Standard");
    // A child without a renderer, which the tool has to pass over.
    Child(stage, "Empty");
    const Ref<ShaderPropertyDebugTool> tool = GameObject::Create("Tool")->AddComponent<ShaderPropertyDebugTool>();
    tool->PropertyValue = 4.0f;
    tick();
    EXPECT_FLOAT_EQ(rim->material()->GetFloat(ViewPartTexts::kShaderToolProperty), 0.0f);
    platform::InputInjection::KeyDown(ViewPartTexts::kShaderToolKey);
    tick();
    EXPECT_FLOAT_EQ(rim->material()->GetFloat(ViewPartTexts::kShaderToolProperty), 4.0f);
    EXPECT_FLOAT_EQ(plain->material()->GetFloat(ViewPartTexts::kShaderToolProperty), 0.0f);
    // The renderer's own copy changes, the authored material stays.
    EXPECT_FLOAT_EQ(authored->GetFloat(ViewPartTexts::kShaderToolProperty), 0.0f);
    // Input state is static, so the key is released and the state reset before another test reads
    // it.
    platform::InputInjection::KeyUp(ViewPartTexts::kShaderToolKey);
    platform::Input::Reset();
}

class LoadingProgressViewTest : public platform::testing::RuntimeTest {
protected:
    LoadingProgressViewTest() {
        const Ref<GameObject> object = GameObject::Create("Loading");
        view = object->AddComponent<LoadingProgressView>();
        view->Bar.Fill = object->AddComponent<platform::Image>();
        view->Bar.Percent = GameObject::Create("Percent")->AddComponent<platform::Text>();
        view->Status = GameObject::Create("Status")->AddComponent<platform::Text>();
    }
    Ref<LoadingProgressView> view;
};

struct ProgressCase {
    int total;
    int remaining;
    float fill;
    const char* percent;
};

class LoadingProgressCases : public LoadingProgressViewTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(LoadingProgressCases, ShowsTheWholePercentOfWhatTheBarStores) {
    const ProgressCase& c = GetParam();
    // Reset comes first, so a SetProgress that does nothing leaves a known text and an empty bar
    // behind.
    view->Reset();
    view->SetProgress(c.total, c.remaining);
    EXPECT_NEAR(view->Bar.Fill->fillAmount(), c.fill, 1e-4f);
    EXPECT_EQ(view->Bar.Percent->text(), c.percent);
}

// The fill is (total - remaining) / total: 3 and 2 give 1/3 and 33%. A total of 0 or below leaves
// the bar as Reset set it. With 2 and 5 the quotient is -1.5, which is stored as 0, and the text
// is made from that stored value.
INSTANTIATE_TEST_SUITE_P(Counts, LoadingProgressCases,
                         ::testing::Values(ProgressCase{3, 2, 0.3333f, "33%"}, ProgressCase{4, 0, 1.0f, "100%"},
                                           ProgressCase{0, 0, 0.0f, ViewPartTexts::kResetPercent},
                                           ProgressCase{-2, 1, 0.0f, ViewPartTexts::kResetPercent},
                                           ProgressCase{2, 5, 0.0f, "0%"}));

TEST_F(LoadingProgressViewTest, MessagesAndAMissingBar) {
    view->SetMessage(std::string("Loading stages"));
    // No value means no change, so the message before it stays.
    view->SetMessage(std::nullopt);
    EXPECT_EQ(view->Status->text(), "Loading stages");
    view->Bar.Percent->setText("kept");
    // Without a fill image there is no stored amount to print, so SetProgress leaves the percent
    // text alone too.
    view->Bar.Fill = nullptr;
    view->SetProgress(3, 1);
    EXPECT_EQ(view->Bar.Percent->text(), "kept");
}

// State 2 shows the overlay's panel while a transition runs, 1 hides it; others are kept only.
TEST_F(LoadingProgressViewTest, TheOverlayStatesShowAndHideItsPanel) {
    view->Panel = GameObject::Create("Panel");
    view->SetState(ILoadingOverlay::kTransition);
    EXPECT_TRUE(view->Panel->activeSelf());
    // An unknown state is sent while the panel is showing, so one that hid the panel by default
    // would be noticed here.
    view->SetState(7);
    EXPECT_TRUE(view->Panel->activeSelf());
    EXPECT_EQ(view->get_State(), 7);
    view->SetState(ILoadingOverlay::kIdle);
    EXPECT_FALSE(view->Panel->activeSelf());
    EXPECT_EQ(view->get_State(), ILoadingOverlay::kIdle);
}

TEST_F(LoadingProgressViewTest, AViewWakingBesideARegistryIsItsLoadingOverlay) {
    platform::testing::LogCapture log;
    const Ref<TypedObjectRegistry> registry =
        GameObject::Create("Registry")->AddComponent<TypedObjectRegistry>();
    EXPECT_EQ(registry->GetLoadingOverlay(), nullptr);
    EXPECT_TRUE(log.contains(TypedObjectRegistry::kNoLoadingOverlay));
    // The registry must be in the locator before the views are made, because a view signs up when
    // it wakes.
    ServiceLocator::Register<TypedObjectRegistry>(registry);
    const Ref<LoadingProgressView> overlay =
        GameObject::Create("Overlay")->AddComponent<LoadingProgressView>();
    const Ref<LoadingProgressView> second = GameObject::Create("Second")->AddComponent<LoadingProgressView>();
    // The first view to sign up answers while it lives, and the second is kept in line behind it.
    // The cast compares both sides as the same interface pointer.
    EXPECT_EQ(registry->GetLoadingOverlay(), static_cast<ILoadingOverlay*>(overlay.get()));
    // The first one gone, the next one answers.
    platform::Object::DestroyImmediate(&overlay->gameObject());
    EXPECT_EQ(registry->GetLoadingOverlay(), static_cast<ILoadingOverlay*>(second.get()));
    ServiceLocator::Clear();
}

class MatchWaitDialogTest : public platform::testing::RuntimeTest {};

// AnimateLabel is called by hand, once per frame, so no clock takes part. The quotient frame / 11
// picks the form: frames 0 to 10 show the base, 11 to 21 the first suffix and 33 to 43 the last.
// The 45th call starts over.
TEST_F(MatchWaitDialogTest, TheLabelCyclesThroughItsFourFormsElevenFramesEach) {
    const Ref<GameObject> object = GameObject::Create("Wait");
    const Ref<MatchWaitDialog> dialog = object->AddComponent<MatchWaitDialog>();
    dialog->Label = object->AddComponent<platform::Text>();
    const std::string base = ViewPartTexts::kWaitBaseText;
    const std::string forms[] = {base, base + ViewPartTexts::kWaitSuffixes[0], base + ViewPartTexts::kWaitSuffixes[1],
                                 base + ViewPartTexts::kWaitSuffixes[2]};
    for (int frame = 0; frame < 44; ++frame) {
        dialog->AnimateLabel();
        EXPECT_EQ(dialog->Label->text(), forms[frame / 11]) << "frame " << frame;
    }
    dialog->AnimateLabel();
    EXPECT_EQ(dialog->Label->text(), base);
}

TEST_F(MatchWaitDialogTest, WithoutALinkTheDialogGoes) {
    const Ref<MatchWaitDialog> dialog = GameObject::Create("Wait")->AddComponent<MatchWaitDialog>();
    // The dialog goes by the next tick and not within this call, so its base text can still be
    // read in between.
    dialog->CheckConnected();
    EXPECT_EQ(dialog->baseText(), ViewPartTexts::kWaitBaseText);
    tick();
    EXPECT_FALSE(dialog);
}

// The current dialog, the mode and the step are static and would outlive their runtime if a
// restart did not clear them.
TEST_F(MatchWaitDialogTest, ANewRuntimeStartsWithoutTheDialogStepAndModeOfTheOneBefore) {
    GameObject::Create("Wait")->AddComponent<MatchWaitDialog>();
    MatchWaitDialog::set_Mode(MatchWaitDialog::kAfterBattle);
    bool asked = false;
    // The lambda sets the flag and returns true in one expression, so any call to the step leaves
    // a trace in asked.
    MatchWaitDialog::set_BeforeBattleStep([&asked] { return asked = true; });
    ASSERT_TRUE(MatchWaitDialog::get_Current());
    restart();
    EXPECT_FALSE(MatchWaitDialog::get_Current());
    EXPECT_EQ(MatchWaitDialog::get_Mode(), MatchWaitDialog::kBeforeBattle);
    // Before a battle the new run's dialog waits: the earlier run's step is not asked.
    const Ref<MatchWaitDialog> dialog = GameObject::Create("Wait")->AddComponent<MatchWaitDialog>();
    // Had the old step survived, this tick could call it and set the flag.
    tick();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(dialog);
}

TEST_F(MatchWaitDialogTest, MessagePanelText) {
    const Ref<GameObject> object = GameObject::Create("Message");
    const Ref<MatchMessagePanel> panel = object->AddComponent<MatchMessagePanel>();
    // A panel without a label answers with an empty string, so GetText may be called before Label
    // is set.
    EXPECT_EQ(panel->GetText(), "");
    panel->Label = object->AddComponent<platform::Text>();
    // The argument takes the place of {0}. A text without a placeholder, as in the next call,
    // needs no argument.
    panel->SetText("{0} left the match", "Rival");
    EXPECT_EQ(panel->GetText(), "Rival left the match");
    panel->SetText("Ready");
    EXPECT_EQ(panel->GetText(), "Ready");
}

}  // namespace
