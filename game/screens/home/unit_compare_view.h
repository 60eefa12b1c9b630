#pragma once

// The versus cover's controller: shows both fighters on its panel before a fight, or the bare cover
// without them.

#include <functional>
#include <memory>

#include "game/ui/versus_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class OwnedUnitModel;
class VersusPanel;

class UnitCompareView : public ViewController, public IVersusView {
public:
    using Callback = std::function<void()>;

    const platform::Ref<VersusPanel>& get_Panel() const { return panel_; }
    void set_Panel(platform::Ref<VersusPanel> panel) { panel_ = std::move(panel); }

    // The controller's initialisation: the model and the panel on the same object.
    void Initialize();
    const std::unique_ptr<platform::Object>& get_Model() const { return model_; }

    // Either fighter may be null: then the cover shows at full alpha without fighters and `onDone`
    // runs at once; with both it fades in and `onDone` waits for the closing fade.
    void Show(std::shared_ptr<OwnedUnitModel> first, std::shared_ptr<OwnedUnitModel> second, bool showTip,
              Callback onDone);
    // Plays the panel's closing fade; the stored callback runs when it ends.
    void Close() override;
    // The battle launcher's form: both fighters with a tip, no completion.
    void ShowFighters(std::shared_ptr<OwnedUnitModel> first, std::shared_ptr<OwnedUnitModel> second) override {
        Show(std::move(first), std::move(second), true, nullptr);
    }

protected:
    void Awake() override;
    // Binds the model to the panel, which takes the text table.
    void Start() override;

private:
    platform::Ref<VersusPanel> panel_;
    std::unique_ptr<platform::Object> model_;
};
