#pragma once
// The card detail of the deck editor: the tapped card with its power, cost and ownership, the fighter's
// 3-D preview with the card handed to it, stepping to the previous or next card of the same list, and
// the craft and remove buttons whose actions the editor binds to CardActions.
#include <functional>
#include <memory>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/framework/observable_dictionary.h"
#include "platform/core/object.h"

class BattleEntryRecord;
class MainDataService;
class CardItemView;
class ListItemView;
class OwnedUnitModel;
class Wallet;
class WorldMarkerTarget;

namespace platform {
class Button;
class Text;
}  // namespace platform

class OwnedCardDetailPanel : public BaseBehaviour {
public:
    using Action = std::function<void()>;

    Action CloseRequested;
    // The shown fighter's preview record; none while no preview is loaded.
    std::shared_ptr<BattleEntryRecord> PreviewEntry;
    std::vector<platform::Ref<CardItemView>> NavigationList;
    platform::Ref<CardItemView> CardView;
    // The preview's camera distance, angle and offset (x, y, z).
    float PreviewValue1 = 2.8f;
    float PreviewValue2 = 70.0f;
    float PreviewValue3 = 0.0f;
    float PreviewValue4 = 0.0f;
    float PreviewValue5 = 0.0f;
    platform::Ref<WorldMarkerTarget> PreviewTarget;
    platform::Ref<platform::Button> CraftButton;
    platform::Ref<platform::Button> RemoveButton;
    platform::Ref<platform::Button> NextButton;
    platform::Ref<platform::Button> PreviousButton;
    platform::Ref<platform::Button> CloseButton;
    platform::Ref<platform::Text> StatusText;
    platform::Ref<platform::Text> CostText;
    platform::Ref<platform::Text> BalanceText;
    Action CraftRequested;
    Action RemoveRequested;
    // Run by the craft button instead of CraftRequested while the shown card is owned.
    Action OwnedCardRequested;
    std::shared_ptr<OwnedUnitModel> Unit;
    bool IsOwned = false;
    ::Wallet* Wallet = nullptr;

    // The main data service's wallet; the balance text follows its balances from now on.
    void SubscribeWallet();
    void OnWalletChanged(const std::unordered_map<std::string, std::int32_t>& balances);
    void UnsubscribeWallet();
    void Close();
    // The fighter's preview at the target, with the five placement values.
    void ShowFighter(const std::shared_ptr<OwnedUnitModel>& unit);
    // The preview service's record: kept until it is released.
    void OnPreviewReady(const std::shared_ptr<BattleEntryRecord>& record);
    // Nothing for an item without a card.
    void ShowCard(ListItemView& item);
    // Wrap around; nothing with an empty navigation list.
    void ShowNext();
    void ShowPrevious();
    // The first navigation entry of the shown card's id; -1 when none.
    int IndexOfCurrent() const;
    void OnCraftButton();
    void OnRemoveButton();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<platform::Ref<platform::Button>, std::uint64_t>> listeners_;
    // The wallet's owner: the listener comes off only while the wallet is still its.
    platform::Ref<MainDataService> walletOwner_;
};
