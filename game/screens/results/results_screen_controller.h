#pragma once
// The results panel after a fight, in its least form until the results screen lands: the winner and the
// fight's rewards (the currencies and the count of items granted) as the server answered them, shown once the
// result has been handed in; its home button ends the battle and goes back to the home panel.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/framework/message_hub.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class BattlePlayerControllers;
class BattleResult;
class RewardSummary;

namespace platform {
class TypeRegistry;
}

class ResultsScreenController : public ViewController {
public:
    static constexpr const char* kPanelName = "ResultsScreen";
    static constexpr const char* kHomePanel = "Home";
    using Currencies = std::map<std::string, std::int32_t>;

    platform::Ref<platform::Text> WinnerText;
    platform::Ref<platform::Text> RewardsText;
    platform::Ref<platform::Button> HomeButton;

    // "Winner: player N" and "Rewards: 100 SC, 50 XP, 2 items" (or "Rewards: none") as shown.
    static std::string WinnerLine(std::int32_t winner);
    static std::string RewardsLine(const Currencies& currencies, std::size_t items);
    // The items a summary lists (none for null).
    static std::size_t ItemCount(const RewardSummary* summary);

    void GoHome();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRewards(const std::shared_ptr<RewardSummary>& summary, const std::int32_t& mode,
                   const Currencies& currencies, const std::int32_t& experienceBefore);
    void OnResult(const std::shared_ptr<BattlePlayerControllers>& match,
                  const std::shared_ptr<BattleResult>& result);

    std::string rewards_;
    MessageCallback<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t> onRewards_;
    MessageCallback<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>> onResult_;
};
