#pragma once
// Announces one granted thing: its icon by name and its amount, then calls back at once.
#include <cstdint>
#include <functional>
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class RewardNoticePanel : public BaseBehaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kAmountFormat = "x{0}";

    platform::Ref<platform::Image> IconImage;
    platform::Ref<platform::Text> AmountText;

    const std::string& get_IconName() const { return iconName_; }
    void set_IconName(std::string name) { iconName_ = std::move(name); }
    std::int32_t get_Amount() const { return amount_; }
    void set_Amount(std::int32_t amount) { amount_ = amount; }

    // Keeps the icon name and amount and runs Show on the panel; the callback runs within this call.
    void Setup(std::string iconName, std::int32_t amount, Callback onDone);

private:
    platform::Routine Show(Callback onDone);

    std::string iconName_;
    std::int32_t amount_ = 0;
};
