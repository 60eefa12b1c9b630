#include "game/ui/bound_view.h"

#include "game/framework/debug_log.h"
#include "platform/core/text_format.h"

void BoundView::Bind(std::shared_ptr<ScreenModel> model) {
    model_ = std::move(model);
    DebugLog::Log(platform::Format(kBindFormat, {model_ ? model_->ToString() : std::string("nothing")}));
}
