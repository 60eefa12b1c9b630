#pragma once
// The base of the panels that announce one granted or earned thing: an icon by name and an amount.
// Show runs as a coroutine; derived panels replace it with their own animation, the base fills the
// icon and the amount and calls back at once.
#include <cstdint>
#include <functional>
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class NoticePanelBase : public BaseBehaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kAmountFormat = "x{0}";

    // Kept for derived panels; the base does not read them.
    platform::Ref<platform::Object> Source;
    platform::Ref<platform::Image> IconImage;
    platform::Ref<platform::Text> AmountText;

    const std::string& get_IconName() const { return iconName_; }
    void set_IconName(std::string name) { iconName_ = std::move(name); }
    std::int32_t get_Amount() const { return amount_; }
    void set_Amount(std::int32_t amount) { amount_ = amount; }
    const platform::Ref<platform::Object>& get_Extra() const { return extra_; }
    void set_Extra(platform::Ref<platform::Object> extra) { extra_ = std::move(extra); }

    // Keeps the icon name and the amount and runs Show; the base calls back within this call.
    void Setup(std::string iconName, std::int32_t amount, Callback onDone);
    // Runs Show; the record is for derived panels.
    void Play(const platform::Ref<platform::Object>& record, Callback onDone);

protected:
    virtual platform::Routine Show(Callback onDone);

private:
    std::string iconName_;
    std::int32_t amount_ = 0;
    platform::Ref<platform::Object> extra_;
};
