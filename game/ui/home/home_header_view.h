#pragma once
// The header of the home screen: two sets of mode objects, the two main balances and the level gauge.
#include <array>
#include <memory>

#include "game/data/service_context.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/tracked_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class HomeHeaderView : public TrackedView {
public:
    static constexpr const char* kBindLog = "HomeHeaderView: bound to {0}";

    const std::shared_ptr<ServiceContext>& get_Context() const { return context_; }
    void set_Context(std::shared_ptr<ServiceContext> context) { context_ = std::move(context); }

    void Bind(std::shared_ptr<ServiceContext> context);
    // Objects 1 and 3 without the flag, 2 and 4 with it.
    void SetMode(bool flag);
    void RefreshBalances();
    // The gauge spans the current level's experience range.
    void RefreshGauge();

    std::array<platform::Ref<platform::GameObject>, 4> ModeObjects;
    platform::Ref<AnimatedNumberText> FirstBalance;
    platform::Ref<AnimatedNumberText> SecondBalance;
    platform::Ref<GaugeBar> Gauge;
    platform::Ref<platform::Text> CountText;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Image> Portrait;

private:
    std::shared_ptr<ServiceContext> context_;
};
