#pragma once
// The view of one inbox attachment: a catalog item, or a code with an amount (a bundle's currency and
// other entries). Each show runs its completion once shown; prefabs with an animation derive from it.
#include <cstdint>
#include <functional>
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CatalogItemDef;

class InboxAttachmentView : public BaseBehaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kAmountFormat = "x{0}";

    // Set by the prefab; either may be missing.
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> AmountText;

    // The item's display name; no amount.
    virtual void Show(const CatalogItemDef& item, Callback onDone);
    // The code and the amount in the fixed format.
    virtual void Show(const std::string& code, std::int32_t amount, Callback onDone);

    const std::string& get_Shown() const { return shown_; }

private:
    std::string shown_;
};
