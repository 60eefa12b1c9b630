#pragma once
// The real-money products: registered once the store offers are known, then sold through the platform
// store with one-shot callbacks (the product id on success, a message on failure).
#include <functional>
#include <string>
#include <vector>

#include "game/framework/flow_step.h"
#include "game/framework/service_locator.h"

class IProductRegistry : public virtual Service {
public:
    using SuccessCallback = std::function<void(const std::string& productId)>;
    using FailureCallback = std::function<void(const std::string& message)>;

    // The step is the flow that waits on purchases (see the manager's wait step).
    virtual void RegisterProducts(const std::vector<std::string>& productIds, FlowStep::Ptr step) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void BuyProduct(const std::string& productId, SuccessCallback onSuccess,
                            FailureCallback onFailure) = 0;
    virtual std::string GetPriceText(const std::string& productId) const = 0;
};
