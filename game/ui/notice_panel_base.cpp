/*
 * Fills the icon and amount in the Show coroutine, started by Setup or Play; Play ignores its
 * record here and uses the name and amount already kept.
 */
#include "game/ui/notice_panel_base.h"

#include "game/data/resource_cache.h"
#include "platform/core/text_format.h"

void NoticePanelBase::Setup(std::string iconName, std::int32_t amount, Callback onDone) {
    iconName_ = std::move(iconName);
    amount_ = amount;
    StartCoroutine(Show(std::move(onDone)));
}

void NoticePanelBase::Play(const platform::Ref<platform::Object>& /*record*/, Callback onDone) {
    StartCoroutine(Show(std::move(onDone)));
}

platform::Routine NoticePanelBase::Show(Callback onDone) {
    if (IconImage) IconImage->setSprite(ResourceCache::GetSprite(iconName_));
    // An amount of 3 reads "x3".
    if (AmountText) AmountText->setText(platform::Format(kAmountFormat, {amount_}));
    if (onDone) onDone();
    co_await platform::NextFrame{};
}
