/*
 * Shows the wallet's balances and the level progress read from the bound context, and switches the
 * mode objects. Data is pulled anew at each Refresh call, so the owner has to call again after a
 * change; whatever is not set is skipped.
 */
#include "game/ui/home/home_header_view.h"

#include <cstdint>

#include "game/backend/services/main_data_service.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "platform/core/text_format.h"

void HomeHeaderView::Bind(std::shared_ptr<ServiceContext> context) {
    context_ = std::move(context);
    DebugLog::Log(platform::Format(kBindLog, {context_ ? context_->ToString() : std::string("nothing")}));
}

void HomeHeaderView::SetMode(bool flag) {
    for (std::size_t i = 0; i < ModeObjects.size(); ++i) {
        // Objects 2 and 4 (odd indices) belong to the flag's mode.
        const bool active = (i % 2 == 1) == flag;
        if (ModeObjects[i]) GameObjectUtil::SetActiveIfChanged(*ModeObjects[i], active);
    }
}

void HomeHeaderView::RefreshBalances() {
    const MainDataService* const mainData = context_ ? context_->MainData : nullptr;
    const Wallet* const wallet = mainData ? mainData->get_Wallet() : nullptr;
    if (!wallet) return;
    if (FirstBalance) FirstBalance->SetValue(static_cast<float>(wallet->get_Balance1()));
    if (SecondBalance) SecondBalance->SetValue(static_cast<float>(wallet->get_Balance2()));
}

void HomeHeaderView::RefreshGauge() {
    const MainDataService* const mainData = context_ ? context_->MainData : nullptr;
    if (!mainData || !Gauge) return;
    std::int32_t low = 0, high = 0, previous = 0;
    mainData->GetLevelRange(low, high, previous);
    Gauge->SetMaxValue(static_cast<float>(high - low));
    // Applies the current value to the new maximum without animation, so that only the step to the
    // new progress below is animated.
    Gauge->Instant = true;
    Gauge->SetValue(Gauge->get_Value());
    Gauge->Instant = false;
    const Wallet* const wallet = mainData->get_Wallet();
    const std::int64_t progress = wallet ? wallet->get_Experience() : 0;
    // Progress counts from the level's lower bound: for a range of 100 to 250 and 180 experience,
    // the gauge stands at 80 of 150.
    Gauge->SetValue(static_cast<float>(progress - low));
}
