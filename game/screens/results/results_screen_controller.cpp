#include "game/screens/results/results_screen_controller.h"

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/type_registry.h"

std::string ResultsScreenController::WinnerLine(std::int32_t winner) {
    return "Winner: player " + std::to_string(winner);
}

std::string ResultsScreenController::RewardsLine(const Currencies& currencies, std::size_t items) {
    std::string line;
    for (const auto& [code, amount] : currencies) {
        if (amount == 0) continue;
        line += (line.empty() ? " " : ", ") + std::to_string(amount) + " " + code;
    }
    if (items > 0) line += (line.empty() ? " " : ", ") + std::to_string(items) + " items";
    return "Rewards:" + (line.empty() ? std::string(" none") : line);
}

std::size_t ResultsScreenController::ItemCount(const RewardSummary* summary) {
    if (!summary) return 0;
    return summary->Cards.size() + summary->Fighters.size() + summary->FighterItems.size() +
           summary->Equipment.size() + summary->Chests.size() + summary->Currencies.size();
}

void ResultsScreenController::Awake() {
    ViewController::Awake();
    onRewards_ = [this](const std::shared_ptr<RewardSummary>& summary, const std::int32_t& mode,
                        const Currencies& currencies,
                        const std::int32_t& experience) { OnRewards(summary, mode, currencies, experience); };
    onResult_ = [this](const std::shared_ptr<BattlePlayerControllers>& match,
                       const std::shared_ptr<BattleResult>& result) { OnResult(match, result); };
    MessageHub::AddListener<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
        ApiService::kFightRewardsEvent, onRewards_);
    MessageHub::AddListener<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        GameManager::kBattleResultEvent, onResult_);
    if (HomeButton) {
        const platform::Ref<ResultsScreenController> self(this);
        HomeButton->AddListener([self] {
            if (self) self->GoHome();
        });
    }
}

void ResultsScreenController::OnDestroy() {
    MessageHub::RemoveListener<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
        ApiService::kFightRewardsEvent, onRewards_);
    MessageHub::RemoveListener<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        GameManager::kBattleResultEvent, onResult_);
    ViewController::OnDestroy();
}

void ResultsScreenController::OnRewards(const std::shared_ptr<RewardSummary>& summary, const std::int32_t&,
                                        const Currencies& currencies, const std::int32_t&) {
    rewards_ = RewardsLine(currencies, ItemCount(summary.get()));
}

void ResultsScreenController::OnResult(const std::shared_ptr<BattlePlayerControllers>& match,
                                       const std::shared_ptr<BattleResult>& result) {
    // Only the fights whose results went to the server have a results panel.
    if (!result || !match || !match->get_SubmitResult()) return;
    if (WinnerText) WinnerText->setText(WinnerLine(result->get_Winner()));
    if (RewardsText) RewardsText->setText(rewards_);
    if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance())
        views->Show(kPanelName, true, nullptr);
}

void ResultsScreenController::GoHome() {
    const auto home = [] {
        if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance())
            views->Show(kHomePanel, true, nullptr);
    };
    if (GameManager* manager = GameManager::get_Instance()) {
        manager->EndBattle(false, false, home);
    } else {
        home();
    }
}

void ResultsScreenController::RegisterType(platform::TypeRegistry& registry) {
    registry.add<ResultsScreenController>("ResultsScreenController")
        .base<ViewController>()
        .field("WinnerText", &ResultsScreenController::WinnerText)
        .field("RewardsText", &ResultsScreenController::RewardsText)
        .field("HomeButton", &ResultsScreenController::HomeButton);
}
