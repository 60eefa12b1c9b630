#pragma once
// The set-up of the next fight of a dojo attack: the player's current fighter against the opponent's
// current defender, both teams with the results of the fights already fought, fight n of m, the
// opponent's recorded auto-play data, and the dojo match with a random stage.
#include <memory>
#include <vector>

#include "game/screens/match_setup_screen_base.h"
#include "platform/core/object.h"

class BattleResult;
class DojoOpponentModel;
namespace platform {
class Text;
class TypeRegistry;
}  // namespace platform

class DojoFightSetupScreen : public MatchSetupScreenBase {
public:
    using Members = UnitListView::Members;
    using ItemViews = UnitListView::ItemViews;

    const std::shared_ptr<DojoOpponentModel>& get_Opponent() const { return opponent_; }
    void set_Opponent(std::shared_ptr<DojoOpponentModel> opponent) { opponent_ = std::move(opponent); }
    // A result handed over before the screen first wakes; Awake refreshes with it and clears it.
    const std::shared_ptr<BattleResult>& get_PendingResult() const { return pendingResult_; }
    void set_PendingResult(std::shared_ptr<BattleResult> result) { pendingResult_ = std::move(result); }

    // The opponent's defending team.
    platform::Ref<UnitListView> OpponentList;
    platform::Ref<platform::Text> FightCountText;

    void Show();
    void Refresh();
    void OnUnitSelected(UnitListView::Entry& entry) override;
    void RefreshPlayerDeck();
    void BuildMatchSetup(const DoneCallback& onDone, const ErrorCallback& onError) override;
    void OnMatchStored() override;

    // -1 without a result list or without a result of that attacker.
    int ResultForAttacker(const std::string& instanceId) const;
    // -1 without a result list or without a result at that index.
    int ResultAt(int index) const;
    // The first min(items, units) items: their side, and their result shown at once.
    void MarkResultsFor(const ItemViews& items, const Members& units, bool byAttacker);
    // Every item's result for the side it has, shown animated.
    void MarkResults(const ItemViews& items);
    void LoadOpponentAutoData(const std::shared_ptr<OwnedUnitModel>& unit);

    // The cells the last Show filled, of the player's team and of the opponent's.
    const ItemViews& get_TeamItems() const { return teamItems_; }
    const ItemViews& get_OpponentItems() const { return opponentItems_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The player's attack team; null when there is none.
    static const Members* AttackTeam();
    // The result of an item: by its fighter's instance id on the attacking side, else by the fight
    // against its fighter.
    int ResultOf(const UnitDetailView& item, bool byAttacker, std::size_t row) const;
    void OnActiveDeckChanged() { Refresh(); }
    static void Select(UnitListView& list, const std::shared_ptr<OwnedUnitModel>& unit);

    std::shared_ptr<DojoOpponentModel> opponent_;
    std::shared_ptr<BattleResult> pendingResult_;
    ItemViews teamItems_;
    ItemViews opponentItems_;
    bool listening_ = false;
};
