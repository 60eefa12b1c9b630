// The game UI's parts of the UI dump's lines: a panel's shown state (hidden by layer counts as hidden),
// a dialog's priority, a gauge's value and maximum.
#include "game/ui/ui_dump_describers.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ui/dialog_base.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/panel_view.h"
#include "game/ui/ui_names.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_dump.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class UiDumpDescribersTest : public platform::testing::RuntimeTest {
protected:
    // The layer name goes into the options before restart, since the panel test finds layer 8
    // through NameToLayer and the runtime takes its layer names from those options.
    UiDumpDescribersTest() {
        platform::RuntimeOptions chosen = options();
        chosen.layerNames = {{8, UiNames::kHiddenLayerName}};
        restart(chosen);
        RegisterUiDumpDescribers();
    }
    // Looks for the part right after a " | " separator, so it must start a section of the line.
    // The end is left open: "Dialog priority=5" would match "Dialog priority=50" too.
    static bool Has(const GameObject& object, const std::string& part) {
        const std::string line = platform::UiDump::Line(object);
        return line.find(" | " + part) != std::string::npos;
    }
};

TEST_F(UiDumpDescribersTest, APanelIsShownWhileActiveOnAVisibleLayer) {
    const Ref<GameObject> object = GameObject::Create("Panel");
    object->AddComponent<PanelView>();
    EXPECT_TRUE(Has(*object, "PanelView shown=on")) << platform::UiDump::Line(*object);
    // The object stays active here. The layer is the one thing that changes, so it alone turns the
    // panel's state to off.
    object->setLayer(platform::LayerMask::NameToLayer(UiNames::kHiddenLayerName));
    EXPECT_TRUE(Has(*object, "PanelView shown=off")) << platform::UiDump::Line(*object);
}

TEST_F(UiDumpDescribersTest, ADialogShowsItsPriorityAndAGaugeItsValue) {
    const Ref<GameObject> dialog = GameObject::Create("Dialog");
    // One AddComponent call is enough for a dialog, as its priority is read straight from the
    // component.
    dialog->AddComponent<DialogBase>()->Priority = 5;
    EXPECT_TRUE(Has(*dialog, "Dialog priority=5")) << platform::UiDump::Line(*dialog);

    const Ref<GameObject> object = GameObject::Create("Gauge");
    const Ref<GaugeBar> gauge = object->AddComponent<GaugeBar>();
    gauge->Instant = true;
    gauge->Fill = GameObject::Create("Fill")->AddComponent<platform::Image>();
    gauge->SetMaxValue(4.0f);
    gauge->SetValue(1.0f);
    // Floats appear with three decimals, so 1.0f is expected as 1.000 and 4.0f as 4.000.
    EXPECT_TRUE(Has(*object, "GaugeBar value=1.000 max=4.000")) << platform::UiDump::Line(*object);
}

}  // namespace
