/*
 * Gives the platform's UI dump one text formatter per component type, each a lambda that reads a
 * live component and returns its line without changing it.
 */
#include "game/ui/ui_dump_describers.h"

#include <string>

#include "game/ui/dialog_base.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/panel_view.h"
#include "game/ui/ui_names.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/ui/ui_dump.h"

void RegisterUiDumpDescribers() {
    using platform::UiDump;
    UiDump::Register<PanelView>([](const PanelView& panel) {
        // A panel hidden by layer stays active on the hidden layer.
        const platform::GameObject& object = panel.gameObject();
        // An inactive parent is enough to make this false, as activeInHierarchy covers the whole
        // chain above the panel; an active panel must also be off the hidden layer.
        const bool shown = object.activeInHierarchy() &&
                           object.layer() != platform::LayerMask::NameToLayer(UiNames::kHiddenLayerName);
        return std::string("PanelView shown=") + UiDump::OnOff(shown);
    });
    UiDump::Register<DialogBase>(
        [](const DialogBase& dialog) { return "Dialog priority=" + std::to_string(dialog.Priority); });
    UiDump::Register<GaugeBar>([](const GaugeBar& gauge) {
        return "GaugeBar value=" + UiDump::Number(gauge.get_Value(), 3) +
               " max=" + UiDump::Number(gauge.get_MaxValue(), 3);
    });
}
