#pragma once
// The profile screen's view: the name field, the portrait, the level texts, the experience gauge and the
// link button, bound to the screen's model.
#include <memory>

#include "game/ui/screen_data_context.h"
#include "game/ui/tracked_view.h"
#include "platform/core/object.h"

class GaugeBar;

namespace platform {
class Button;
class Image;
class InputField;
class Text;
}  // namespace platform

class ProfileScreenView : public TrackedView {
public:
    platform::Ref<platform::InputField> NameField;
    platform::Ref<platform::Image> Portrait;
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::Text> ExperienceText;
    platform::Ref<platform::Text> UpcomingLevelText;
    platform::Ref<GaugeBar> ExperienceGauge;
    platform::Ref<platform::Button> LinkButton;

    const std::shared_ptr<ScreenDataContext>& get_Model() const { return model_; }
    void set_Model(std::shared_ptr<ScreenDataContext> model) { model_ = std::move(model); }
    // Stores the model and logs it.
    void Bind(std::shared_ptr<ScreenDataContext> model);

private:
    std::shared_ptr<ScreenDataContext> model_;
};
