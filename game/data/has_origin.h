#pragma once
// The origin of a granted item's model: the model of the item it came out of (a card, a fighter, a
// fighter item or an equipment item), itself possibly with an origin. Held type-erased, as the
// models are of unrelated kinds: platform::Ref<OwnedCardModel> for a card, else the model's
// std::shared_ptr; empty for none.
#include <any>
#include <utility>

class IHasOrigin {
public:
    virtual ~IHasOrigin() = default;

    void SetOrigin(std::any origin) { origin_ = std::move(origin); }
    const std::any& get_Origin() const { return origin_; }

private:
    std::any origin_;
};
