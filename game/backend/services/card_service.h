#pragma once
// The player's cards on the server: taking a card out of a fighter's inventory. Registered in the
// service locator; the reply is not read.
#include <functional>
#include <memory>
#include <string>

#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"

class ICloudScriptTransport;
class InventoryItem;

class CardService : public Service {
public:
    using SuccessAction = std::function<void()>;
    using ErrorAction = std::function<void(const std::string& message)>;

    static constexpr const char* kRemoveFunction = platform::backend::title_contract::fighter_items::kRemoveFunction;
    static constexpr const char* kNoTransport = "CardService: not initialised";
    static constexpr const char* kNoCardItem = "CardService: the card has no inventory item to remove";
    static constexpr const char* kNoFighter = "CardService: no fighter instance id to remove the card from";

    virtual ~CardService() = default;

    void Init(ICloudScriptTransport& transport) { transport_ = &transport; }

    // Removes the card item from the fighter; a missing card item or fighter id reaches onError at once.
    virtual void RemoveCard(const std::string& fighterInstanceId, const std::shared_ptr<InventoryItem>& card,
                            SuccessAction onSuccess, ErrorAction onError);

private:
    ICloudScriptTransport* transport_ = nullptr;
};
