/*
 * Stores the model before logging its text; a null model logs the bare prefix.
 */
#include "game/debug/widgets/profile_screen_view.h"

#include "game/debug/widgets/widget_names.h"
#include "game/framework/debug_log.h"

void ProfileScreenView::Bind(std::shared_ptr<ScreenDataContext> model) {
    model_ = std::move(model);
    DebugLog::Log(std::string(widget_names::kProfileBound) + (model_ ? model_->ToString() : std::string()));
}
