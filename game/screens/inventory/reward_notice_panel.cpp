/*
 * Stores the icon name and amount, then starts a coroutine that draws them and reports completion.
 */
#include "game/screens/inventory/reward_notice_panel.h"

#include "game/data/resource_cache.h"
#include "platform/core/text_format.h"

void RewardNoticePanel::Setup(std::string iconName, std::int32_t amount, Callback onDone) {
    iconName_ = std::move(iconName);
    amount_ = amount;
    StartCoroutine(Show(std::move(onDone)));
}

platform::Routine RewardNoticePanel::Show(Callback onDone) {
    if (IconImage) IconImage->setSprite(ResourceCache::GetSprite(iconName_));
    if (AmountText) AmountText->setText(platform::Format(kAmountFormat, {amount_}));
    // The callback comes before the frame wait, so the caller is not held until the next frame.
    if (onDone) onDone();
    co_await platform::NextFrame{};
}
